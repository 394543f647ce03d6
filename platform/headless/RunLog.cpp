#include "platform/headless/RunLog.h"

namespace {

// Enough for a test to look through, and no more over a long trial.
constexpr std::size_t kKeptWarnings = 1000;

}  // namespace

void RunLog::Write(LogLevel level, std::string_view line) {
    if (level >= lowestShown) StandardErrorLog().Write(level, line);
    if (level == LogLevel::Info) return;
    const std::lock_guard lock(mutex);
    if (level == LogLevel::Error) {
        errors.emplace_back(line);
    } else if (warnings.size() < kKeptWarnings) {
        warnings.emplace_back(line);
    }
}

std::vector<std::string> RunLog::Errors() const {
    const std::lock_guard lock(mutex);
    return errors;
}

std::vector<std::string> RunLog::Warnings() const {
    const std::lock_guard lock(mutex);
    return warnings;
}
