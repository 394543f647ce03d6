#pragma once

#include <SDL.h>

#include <vector>

#include "engine/World.h"
#include "puzzle/PuzzleCtrl.h"
