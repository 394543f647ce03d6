#pragma once

class BubbleGrid;
struct PuzzleSettings;

// Lays the level's bubbles out on the grid, with the coins of a treasure hunt or the items of a time attack
// in place of some of the plain ones.
void GenerateBoard(BubbleGrid& grid, const PuzzleSettings& settings);
