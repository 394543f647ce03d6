#pragma once

#include "progression/modes/ModeLevel.h"
#include "screens/map/LevelTile.h"

// A stage of the treasure hunt. Only the open one can be played; in a development build any, which clears
// the stages before it.
class TreasureHuntLevel : public LevelTile {
public:
    // Stages are numbered from 1.
    void SetData(int stageNumber, ModeState state);

private:
    void OnTap() override;
};
