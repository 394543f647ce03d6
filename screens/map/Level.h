#pragma once

#include "screens/map/LevelTile.h"

// A tile of the level map. In a development build even a locked one can be tapped, which clears the levels
// before it.
class Level : public LevelTile {
public:
    void SetData(int levelNumber);
    // 0 before the first SetData.
    int LevelNumber() const { return number; }

private:
    void OnTap() override;
    void Cheat() const;
};
