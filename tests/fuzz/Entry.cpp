// What libFuzzer calls. It passes over arguments with two dashes, so --target=NAME is ours.

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>

#include "tests/fuzz/Targets.h"

namespace {

struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
};

constexpr Target kTargets[] = {
    {"saves", Fuzz::Saves},         {"preferences", Fuzz::PreferenceText}, {"levels", Fuzz::Levels},
    {"remote", Fuzz::RemoteValues}, {"texts", Fuzz::StoredTexts},          {"play-log", Fuzz::PlayLog},
};

// Set by LLVMFuzzerInitialize, which either finds a target or ends the process, so it is not null
// when inputs arrive.
const Target* chosen = nullptr;

}  // namespace

void Fuzz::Require(bool condition, std::string_view expectation) {
    // Nothing in this file's entry point catches the exception, so an unmet expectation that gets
    // there ends the run as a crash.
    if (!condition) throw std::logic_error(fmt::format("expected that {}", expectation));
}

bool Fuzz::IsPlayed(std::string_view input) {
    constexpr std::size_t kOneIn = 8;
    // About one input in eight is played. The choice depends on the bytes alone, so repeating an
    // input repeats the choice.
    return std::hash<std::string_view>()(input) % kOneIn == 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    // The whole argument must match, and if several targets are named, the last in the table wins.
    for (const Target& target : kTargets)
        if (std::ranges::count(arguments, fmt::format("--target={}", target.name))) chosen = &target;
    if (chosen) return 0;
    for (const Target& target : kTargets) fmt::print("{}\n", target.name);
    // Listing the names succeeds when it was asked for and fails when the target is missing or
    // unknown.
    std::exit(std::ranges::count(arguments, std::string_view("--list")) ? EXIT_SUCCESS : EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    chosen->run({bytes, size});
    return 0;
}
