#pragma once

// The highest level that the player has cleared, noted in the preferences apart from the progress itself, so
// that start-up can tell when the progress has gone missing.
namespace LastClearedLevel {

// An install that has no such note yet takes it from its progress.
int Get();
void RaiseTo(int levelNumber);

}  // namespace LastClearedLevel
