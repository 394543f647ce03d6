# tests/FOLDER/ becomes the program FOLDER_tests. tests/support/ serves them all, and tests/FOLDER/support/
# serves the tests of that folder and of every later one.

enable_testing()
include(GoogleTest)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/data ${PROJECT_BINARY_DIR}/testdata SYMBOLIC)

fizzwick_library(test_support tests/support engine GTest::gmock GTest::gtest)
set(support test_support)
add_custom_target(tests)

# fizzwick_tests(FOLDER LIBRARY...)
function(fizzwick_tests folder)
    fizzwick_library(${folder}_test_support tests/${folder}/support ${support} ${ARGN})
    set(support ${folder}_test_support PARENT_SCOPE)

    fizzwick_sources(sources tests/${folder})
    if(sources)
        add_executable(${folder}_tests ${sources})
        target_link_libraries(${folder}_tests PRIVATE ${folder}_test_support GTest::gtest_main)
        add_dependencies(tests ${folder}_tests)
        gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES LABELS ${folder})
    endif()
endfunction()

fizzwick_tests(engine engine)
fizzwick_tests(framework framework)
fizzwick_tests(data data)
fizzwick_tests(platform platform atlas)
fizzwick_tests(widgets widgets)
fizzwick_tests(board board)
fizzwick_tests(puzzle puzzle driver)
fizzwick_tests(progression progression)
fizzwick_tests(tutorial tutorial)
fizzwick_tests(screens screens)
fizzwick_tests(e2e driver)
fizzwick_tests(editor editor_app)
fizzwick_tests(tools levels)
# The checker is tried on its command line.
add_dependencies(tools_tests fizzwick-levels)
fizzwick_tests(app app)

add_test(NAME Sounds.AreSoftAndSeamless COMMAND ${PROJECT_SOURCE_DIR}/tests/sounds/check ${ASSET_DIR}/Sounds)

add_test(NAME Build.AnIncludeAgainstTheFolderOrderFails
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/tests/data/includes -DFOLDER=board
                 -DALLOWED=engine,board -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
set_tests_properties(Build.AnIncludeAgainstTheFolderOrderFails PROPERTIES
                     PASS_REGULAR_EXPRESSION "includes SDL.h.*includes puzzle/" FAIL_REGULAR_EXPRESSION "World|vector")
