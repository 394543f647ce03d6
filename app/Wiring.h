#pragma once

#include <functional>

#include "screens/Game.h"

class World;

// The ways in which a driven game, or the editor's, differs from the one in the window.
struct WiringOptions {
    // Remote values arrive in the same frame of every run.
    bool waitsForFetch = false;
    // Runs when the services are there and the first scene is not, and may replace any of them.
    std::function<void()> beforeScene;
    GameOptions game;
};

// Gives an empty world the desktop's outside services and the game's first scene.
void WireGame(World& world, const WiringOptions& options = {});
