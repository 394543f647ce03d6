/*
 * Finds a level file by its name and keeps the last failure as text, so callers can show what was
 * also logged.
 */
#include "data/levels/LevelFile.h"

#include "engine/World.h"
#include "engine/core/Log.h"

LevelFile::LevelFile(std::string_view name)
    : files(World::GetFiles()), path(fmt::format("{}/{}.txt", World::Current().Setup().levelFolder, name)) {}

void LevelFile::Refuse(std::string_view reason) {
    Report(fmt::format("{}: {}", path, reason));
}

void LevelFile::Report(std::string message) {
    fault = std::move(message);
    Log::Error("{}", fault);
}
