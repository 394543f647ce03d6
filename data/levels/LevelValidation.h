#pragma once

#include <optional>
#include <string>

struct BoardCondition;
struct LevelData;

// Why no board can be built from `level`, or no play be finished on it, in words for a designer; nothing when
// all is well. The board code relies on this check and makes none of its own.
std::optional<std::string> FindLevelFault(const LevelData& level);
// The same for the board of a tutorial demo, which has a palette of its own and so needs no colour list, and
// plays a script rather than a number of moves.
std::optional<std::string> FindDemoFault(LevelData level);
// The part of the first that concerns the rules alone: there are moves to make, and the first shots are of
// the level's colours. A draft in the editor may have no bubbles yet, but it is saved only under such rules.
std::optional<std::string> FindRulesFault(const BoardCondition& rules);
// A bubble that the game plays otherwise than its code reads, and what to write instead; nothing when every
// bubble plays as it reads. Such a level can be played, so this is only a warning.
std::optional<std::string> FindMisleadingCode(const LevelData& level);
