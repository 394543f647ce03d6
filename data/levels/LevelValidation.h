#pragma once

#include <optional>
#include <string>

struct LevelData;

// Why no board can be built from `level`, in words for a designer; nothing when one can. The board code
// relies on this check and makes none of its own.
std::optional<std::string> FindLevelFault(const LevelData& level);
// The same for the board of a tutorial demo, which has a palette of its own and so needs no colour list.
std::optional<std::string> FindDemoFault(LevelData level);
