#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

// The editor's log. It keeps the latest lines to show them, and passes every line on to standard error.
class LogPanel : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
    void Draw();

private:
    struct Entry {
        LogLevel level;
        std::string line;
    };

    std::mutex mutex;
    std::deque<Entry> entries;
    bool hasNews = false;
};
