#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Writes to standard error from a given level up, and keeps the errors and warnings for whoever judges the
// run.
class RunLog : public LogSink {
public:
    explicit RunLog(LogLevel lowestShown) : lowestShown(lowestShown) {}

    void Write(LogLevel level, std::string_view line) override;
    std::vector<std::string> Errors() const;
    // The first thousand.
    std::vector<std::string> Warnings() const;

private:
    const LogLevel lowestShown;
    mutable std::mutex mutex;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};
