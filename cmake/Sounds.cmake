# Plays the recipes of assets/sounds/ into files: effects as WAV, music as Ogg Vorbis, which the game streams.

find_program(SOX sox REQUIRED)
set(sound_tools ${PROJECT_SOURCE_DIR}/tools/sound)
set(instruments ${ASSET_SOURCE_DIR}/sounds/instruments.txt)

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/sounds/*.recipe)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    cmake_path(RELATIVE_PATH recipe BASE_DIRECTORY ${ASSET_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(relative MATCHES "^sounds/music/")
        set(sound ${ASSET_DIR}/Sounds/${name}.ogg)
    else()
        set(sound ${ASSET_DIR}/Sounds/${name}.wav)
    endif()
    add_custom_command(
        OUTPUT ${sound}
        COMMAND ${sound_tools}/render ${instruments} ${recipe} ${sound}
        DEPENDS ${recipe} ${instruments} ${sound_tools}/render ${sound_tools}/synth.awk
        COMMENT "Playing ${relative}"
        VERBATIM)
    list(APPEND ASSET_OUTPUTS ${sound})
endforeach()
