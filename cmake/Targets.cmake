# How a folder becomes a library or a program. Sources are globbed, so a new file needs no edit here.

# The sources below DIR, without a main function and without the subfolders that are targets of their own.
function(fizzwick_sources result dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^${dir}/(main\\.cpp$|editor/|support/)")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# fizzwick_library(NAME DIR LIBRARY...)
function(fizzwick_library name dir)
    fizzwick_sources(sources ${dir})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# fizzwick_folder(NAME LIBRARY...): a library that may include only from itself and the folders declared before it.
function(fizzwick_folder name)
    fizzwick_library(${name} ${name} ${ARGN})
    set(FIZZWICK_FOLDERS ${FIZZWICK_FOLDERS} ${name})
    set(FIZZWICK_FOLDERS ${FIZZWICK_FOLDERS} PARENT_SCOPE)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${name}/*.h ${name}/*.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.includes)
    list(JOIN FIZZWICK_FOLDERS "," allowed)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${name} -DALLOWED=${allowed} -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${script} ${files}
        COMMENT "Checking the includes of ${name}/"
        VERBATIM)
    target_sources(${name} PRIVATE ${stamp})
endfunction()

# fizzwick_program(NAME DIR LIBRARY...): the program whose main function is in DIR/main.cpp.
function(fizzwick_program name dir)
    add_executable(${name} ${dir}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
endfunction()
