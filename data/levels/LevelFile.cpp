#include "data/levels/LevelFile.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

LevelFile::LevelFile(std::string_view name)
    : path(fmt::format("{}/{}.txt", World::Current().Setup().levelFolder, name)) {}

void LevelFile::Refuse(std::string_view reason) {
    fault = fmt::format("{}: {}", path, reason);
    Log::Error("{}", fault);
}

std::string LevelFile::Text() const {
    std::optional<std::string> text = World::GetFiles().Read(path);
    if (!text) throw FileError("the file is missing");
    return std::move(*text);
}
