#pragma once

#include <optional>
#include <string>

struct LevelData;

// Why no board can be built from `level`, in words for a designer; nothing when one can. The board code
// relies on this check and makes none of its own.
std::optional<std::string> FindLevelFault(const LevelData& level);
