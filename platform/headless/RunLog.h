#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Writes to standard error from a given level up, and keeps the warnings and errors for whoever judges the
// run.
class RunLog : public LogSink {
public:
    explicit RunLog(LogLevel lowestShown) : lowestShown(lowestShown) {}

    void Write(LogLevel level, std::string_view line) override;
    std::vector<std::string> Errors() const { return Kept(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Kept(LogLevel::Warning); }

private:
    std::vector<std::string> Kept(LogLevel level) const;

    const LogLevel lowestShown;
    mutable std::mutex mutex;
    std::vector<std::string> errors, warnings;
};
