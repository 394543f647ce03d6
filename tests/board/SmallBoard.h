#pragma once

#include <string>
#include <string_view>

#include "board/grid/BubbleGrid.h"
#include "tests/support/TestWorld.h"

// A world with one board in view, which also runs the routines that a test starts.
class SmallBoard {
public:
    // What a scoring routine has called back with.
    struct Report {
        int calls = 0;
        int score = -1;
        double time = 0;
    };

    // A line of text for each line of the board, and a character for each cell: a digit is a plain bubble of
    // that colour, 'M' metal and '.' an empty cell. Blanks are skipped.
    explicit SmallBoard(std::initializer_list<std::string_view> lines = {}, WorldSetup setup = {},
                        const GridLayout& layout = kLevelLayout);

    // A piece with exactly that record, and the children that it needs.
    Bubble& Put(BubbleData data);
    void Run(Routine routine) { grid.StartRoutine(std::move(routine)); }
    Bubble::ReturnPoint Reporter();

    // The sprites of a piece's visible layers, from back to front.
    static std::string Look(const Bubble& bubble);
    // The names of the effects and popups in view, sorted; a score is named by its text.
    std::string Shown();
    std::string Sounds();

    TestWorld world;
    BubbleGrid& grid;
    Report report;
};

// "(x,y)(x,y)" for a list of cells or of pieces.
template <typename List>
std::string CellsOf(const List& list) {
    std::string text;
    for (const auto& item : list) {
        Brindle::Point cell;
        if constexpr (std::is_pointer_v<typename List::value_type>) {
            cell = item->Cell();
        } else {
            cell = item;
        }
        text += "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
    }
    return text;
}
