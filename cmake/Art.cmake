# Renders assets/art/**.svg and packs the pictures into the sprite atlas. Backdrops and the window's icon stay
# files of their own.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(PIXELS_PER_UNIT 2)

fizzwick_library(atlas tools/atlas fmt::fmt PkgConfig::Stb)
fizzwick_program(fizzwick-atlas tools/atlas atlas)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/art/*.svg)
set(pictures "")
set(manifest "")
foreach(svg IN LISTS drawings)
    cmake_path(GET svg STEM name)
    cmake_path(RELATIVE_PATH svg BASE_DIRECTORY ${ASSET_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(relative MATCHES "^art/backdrops/|/window_icon\\.svg$")
        set(kind backdrop)
        set(png ${ASSET_DIR}/Sprites/${name}.png)
    else()
        set(kind sprite)
        set(png ${PROJECT_BINARY_DIR}/${relative}.png)
    endif()
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${RSVG_CONVERT} --zoom ${PIXELS_PER_UNIT} --output ${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Rendering ${relative}"
        VERBATIM)
    list(APPEND pictures ${png})
    string(APPEND manifest "${kind} \"${svg}\" \"${png}\"\n")
endforeach()

set(manifest_file ${PROJECT_BINARY_DIR}/art/manifest.txt)
file(GENERATE OUTPUT ${manifest_file} CONTENT "${manifest}")
add_custom_command(
    OUTPUT ${ASSET_DIR}/Sprites/index.txt
    COMMAND fizzwick-atlas ${manifest_file} ${PIXELS_PER_UNIT} ${ASSET_DIR}/Sprites
    DEPENDS fizzwick-atlas ${manifest_file} ${pictures}
    COMMENT "Packing the sprite atlas"
    VERBATIM)
list(APPEND ASSET_OUTPUTS ${ASSET_DIR}/Sprites/index.txt)
