# Fills assets/ beside the programs. Each picture and sound is a rule of its own, so only what changed is redone.

set(ASSET_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(ASSET_OUTPUTS "")
file(MAKE_DIRECTORY ${ASSET_DIR}/Sprites ${ASSET_DIR}/Sounds ${ASSET_DIR}/Fonts)

# Plain files are linked, not copied: a level that the editor has saved is the level that the game plays.
file(GLOB plain CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE_DIR} ${ASSET_SOURCE_DIR}/*)
list(REMOVE_ITEM plain art sounds)
foreach(name IN LISTS plain)
    file(CREATE_LINK ${ASSET_SOURCE_DIR}/${name} ${ASSET_DIR}/${name} SYMBOLIC)
endforeach()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/design ${PROJECT_BINARY_DIR}/design SYMBOLIC)

find_file(FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis REQUIRED)
configure_file(${FONT} ${ASSET_DIR}/Fonts COPYONLY)
# The editor's small print needs a lighter weight.
cmake_path(REPLACE_FILENAME FONT Dosis-SemiBold.otf OUTPUT_VARIABLE editor_font)
configure_file(${editor_font} ${ASSET_DIR}/Fonts COPYONLY)

include(cmake/Art.cmake)
include(cmake/Sounds.cmake)

add_custom_target(assets ALL DEPENDS ${ASSET_OUTPUTS})
