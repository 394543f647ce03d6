#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

class PlayPage;

// Where the game in the current world stands.
namespace GameState {

bool HasEnteredPage();
// Whether there is a top dialog, and it is neither opening nor closing.
bool IsDialogAtRest();
std::string PageName();
// Null on any other page.
const PlayPage* CurrentPlayPage();
// The game's share of the `state` command. It changes only when the game gets on, not as time passes.
nlohmann::json Describe();

}  // namespace GameState
