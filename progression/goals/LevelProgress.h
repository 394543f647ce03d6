#pragma once

// How far the player has come, as quests and achievements ask it.
namespace LevelProgress {

// The levels before the one that the player stands on; all of them at the end of the game.
int ClearedCount();
// False for a level outside the catalogue.
bool IsCleared(int levelNumber);
// Over the levels `first` to `last`, as far as the catalogue holds them.
int StarSum(int first, int last);

}  // namespace LevelProgress
