# fizzwick-fuzz, in the build that has AddressSanitizer. Only the readers are compiled a second time, with
# coverage. Their objects stand before the libraries and so take the place of the plain ones.

if(NOT FIZZWICK_SANITIZE MATCHES "address")
    return()
endif()
file(GLOB llvm_folders /usr/lib/llvm-*/lib)
find_library(LIBFUZZER libFuzzer.a PATHS ${llvm_folders})
if(NOT LIBFUZZER)
    return()
endif()

file(GLOB readers CONFIGURE_DEPENDS
     engine/services/Calendar.cpp engine/storage/PreferenceFile.cpp framework/json/*.cpp
     data/saves/nrbf/*.cpp data/saves/SaveFormat.cpp data/levels/LevelValidation.cpp data/remote/*.cpp
     progression/stored/*.cpp progression/*/*Rules.cpp progression/modes/ModeLevel.cpp editor/logs/*.cpp)
set(coverage -fsanitize-coverage=trace-pc,trace-cmp)
add_library(covered_readers OBJECT ${readers})
target_compile_options(covered_readers PRIVATE ${coverage})
target_link_libraries(covered_readers PRIVATE editor)

fizzwick_sources(sources tests/fuzz)
add_executable(fizzwick-fuzz ${sources})
target_link_libraries(fizzwick-fuzz PRIVATE covered_readers editor platform data_test_support ${LIBFUZZER})
target_link_options(fizzwick-fuzz PRIVATE -Wl,--wrap=__sanitizer_cov_trace_pc)
# AddressSanitizer tells libFuzzer of string comparisons through symbols that it looks up at run time.
set_target_properties(fizzwick-fuzz PROPERTIES ENABLE_EXPORTS ON)
