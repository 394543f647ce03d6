#pragma once

// The cells that a level file may fill.
struct LevelGrid {
    static constexpr int kColumns = 11;  // Odd lines hold one fewer.
    static constexpr int kLines = 100;

    static constexpr bool Contains(int x, int y) {
        return y >= 0 && y < kLines && x >= 0 && x < kColumns - y % 2;
    }
};
