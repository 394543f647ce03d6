#include "platform/headless/RunLog.h"

void RunLog::Write(LogLevel level, std::string_view line) {
    if (level >= lowestShown) StandardErrorLog().Write(level, line);
    if (level != LogLevel::Error) return;
    const std::lock_guard lock(mutex);
    errors.emplace_back(line);
}

std::vector<std::string> RunLog::Errors() const {
    const std::lock_guard lock(mutex);
    return errors;
}
