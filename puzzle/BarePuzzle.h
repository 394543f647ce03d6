#pragma once

#include "puzzle/PuzzleCtrl.h"

// A playable puzzle with its camera and nothing else, for tests, benchmarks and the level maker. It stands as
// it does on the play screen at 640 x 1136, and each level starts by itself once its board has slid in: call
// `LoadLevel`, and step the world until the puzzle `TakesInput`. One to a world.
PuzzleCtrl& CreateBarePuzzle();
