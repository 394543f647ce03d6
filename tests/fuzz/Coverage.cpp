// g++ reports coverage by a call in every basic block, and libFuzzer wants an array of counters. This joins
// the two, so that the fuzzer runs the very code that the game's own compiler makes.

#include <cstdint>

namespace {

constexpr std::uintptr_t kCounterCount = 1 << 16;

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t counters[kCounterCount];

}  // namespace

extern "C" {

[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(block ^ (block / kCounterCount)) % kCounterCount];
}

// libFuzzer has no use for comparisons of floating-point numbers.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
