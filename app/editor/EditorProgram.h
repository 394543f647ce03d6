#pragma once

#include <string>
#include <vector>

struct EditorOptions {
    // The "design" folder, and the game's own levels, when empty.
    std::string projectFolder;
    std::string levelFolder;
    // The first one when empty.
    std::string packageName;
};

// The two ways in which the editor runs. Both throw when they cannot start.
namespace EditorProgram {

// The whole game with the editor as its first page, until the window is closed. The player of its test plays
// is a new one each time, and has nothing to do with the game's.
void RunWindow(const EditorOptions& options);

// One action, by its name and arguments, without a window. Answers whether it succeeded.
bool RunAction(const EditorOptions& options, const std::vector<std::string>& words);

}  // namespace EditorProgram
