#include <benchmark/benchmark.h>

#include <iostream>
#include <string_view>

#include "tools/bench/ShownBareWindow.h"

// With `--bare-window`, shows the bare window at 60 frames a second until it is closed, so that whole
// processes can be measured beside it (beside-a-bare-window.sh); otherwise runs the benchmarks.
int main(int argc, char** argv) try {
    if (argc == 2 && std::string_view(argv[1]) == "--bare-window") return ShowBareWindow();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fizzwick-bench: " << error.what() << '\n';
    return 1;
}
