#pragma once

// Time attack and the treasure hunt play a level as a stage, with every booster and no lesson, so they leave
// out the levels before the last booster unlocks, those that open with a tutorial and a few that designers
// picked. These have class 0 in the difficulty table, however hard they are.
bool IsExcludedFromModes(int levelNumber);
