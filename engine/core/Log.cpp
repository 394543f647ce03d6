/*
 * Passes each line to the current world's sink, or to standard error without a world.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/World.h"

void StandardErrorLog::Write(LogLevel level, std::string_view line) {
    // Indexed by LogLevel, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
}

void Log::Write(LogLevel level, std::string_view line) {
    if (World::Exists())
        World::Current().Setup().log->Write(level, line);
    else
        StandardErrorLog().Write(level, line);
}
