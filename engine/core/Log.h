#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// Where a world's log goes. Background work keeps the sink and writes to it from its own thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class StandardErrorLog : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

// The current world's log, or standard error on a thread that has no world.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs game code on the engine's behalf: an exception is logged as coming from `where` and goes no further.
template <class Call>
void Guard(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Error("Exception in {}: {}", where, error.what());
    }
}

}  // namespace Log
