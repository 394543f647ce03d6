#pragma once

#include <functional>
#include <string>

class Object;

// What another program, such as the level editor, changes about the game. The game itself changes nothing.
struct GameOptions {
    // Adds further pages, each a child of `pageManager`.
    std::function<void(Object& pageManager)> addPages;
    // Opened, without a parameter, in place of the level map or the first level.
    std::string firstPage;
};

// Starts the game in the current world, which is empty and has its outside services: the loading scene comes
// first, and start-up follows it. Without a level catalogue it asks the world to quit and touches no save.
void StartGame(GameOptions options = {});
