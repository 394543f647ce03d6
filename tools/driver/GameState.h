#pragma once

#include <nlohmann/json_fwd.hpp>

// Where the game in the current world stands.
namespace GameState {

bool HasEnteredPage();
// The game's share of the `state` command. It changes only when the game gets on, not as time passes.
nlohmann::json Describe();

}  // namespace GameState
