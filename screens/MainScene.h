#pragma once

#include <vector>

#include "engine/core/SceneLoader.h"
#include "screens/Game.h"

// All that the main scene holds, as the steps that build it behind the loading bar. The player's records are
// not loaded yet while these run.
std::vector<SceneLoader::Step> MainSceneSteps(GameOptions options);
