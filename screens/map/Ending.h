#pragma once

#include "screens/map/MapTap.h"

// The sign below the last level. A tap on it opens the store page of another of our games.
class Ending : public MapTap {
public:
    // It hangs below `parent`'s origin, like one more row of tiles.
    static Ending& Create(Object& parent);

private:
    void OnTap() override;
};
