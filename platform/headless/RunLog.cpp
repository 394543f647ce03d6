#include "platform/headless/RunLog.h"

void RunLog::Write(LogLevel level, std::string_view line) {
    if (level >= lowestShown) StandardErrorLog().Write(level, line);
    if (level == LogLevel::Info) return;
    const std::lock_guard lock(mutex);
    (level == LogLevel::Error ? errors : warnings).emplace_back(line);
}

std::vector<std::string> RunLog::Kept(LogLevel level) const {
    const std::lock_guard lock(mutex);
    return level == LogLevel::Error ? errors : warnings;
}
