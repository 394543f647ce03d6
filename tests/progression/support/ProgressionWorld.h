#pragma once

#include "tests/data/support/PlayerWorld.h"

// A player's world with 700 levels, the progression's managers and its dialogs, but no pages.
class ProgressionWorld : public PlayerWorld {
public:
    explicit ProgressionWorld(const std::string& version = "2.0.0");

    // Quits and starts again on the same files.
    void Relaunch();
    void PassDays(int count);
    static void ClearLevels(int first, int last, int stars = 3);

private:
    static void AddScene();
};
