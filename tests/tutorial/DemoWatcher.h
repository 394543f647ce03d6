#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestWorld.h"

class TutorialPuzzleCtrl;

// Puts the game's own demo boards among a test world's files.
void ShipDemoBoards(TestWorld& world);

// A demo board, moved and scaled as in a panel, that is watched the way a player would watch it.
class DemoWatcher {
public:
    // One round of a script, each board as a `BoardText`.
    struct Loop {
        std::string start;
        std::vector<std::string> afterShots;
    };

    explicit DemoWatcher(TestWorld& world);

    std::vector<Loop> Watch(std::string_view script, int loops);
    // What the board has taken from the pool and not given back.
    int HeldCount() const;

    TutorialPuzzleCtrl& demo;

private:
    // The board as it stands just before the hand comes back.
    std::string WatchShot();

    TestWorld& world;
};
