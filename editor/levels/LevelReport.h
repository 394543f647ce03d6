#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/levels/LevelData.h"
#include "editor/ToolRun.h"

// Looking over finished levels.

// Goes before the name of a kind that has no column in the report: "please add".
constexpr std::string_view kNoColumnWarning = "추가하세요 : ";

// How many bubbles of each kind a level has, with commas between. The usual kinds come first, in the order of
// the report's columns; any other kind is added at the end, with a warning.
std::string GetBubbleInfo(const LevelData& level, LogSink& log);

// Writes "LevelInfo/LevelInfo.csv": the settings and the census of every level of the game.
void MakeLevelInfo(const ToolRun& run);

// A hunt hides its coins among a level's plain bubbles, so it needs enough of them.
bool IsValidForTreasureHunt(const LevelData& level);
