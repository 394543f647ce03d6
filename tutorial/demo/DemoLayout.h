/*
 * Sizes the demo board: 7 cells across and 8 lines.
 */
#pragma once

#include "board/grid/GridLayout.h"

constexpr GridLayout kDemoLayout{.width = 7, .lines = 8, .growLines = 0, .sizeX = 1, .sizeY = 0.9f};
