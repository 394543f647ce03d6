#pragma once

#include "screens/map/LevelTile.h"

// A tile in the list of levels to replay.
class IncompleteLevel : public LevelTile {
public:
    void SetData(const LevelData& level) {
        Show("Replay", level.levelNumber, Look::Cleared, level.StarCount());
    }

private:
    void OnTap() override { onClick(number); }
};
