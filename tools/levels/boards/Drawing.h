#pragma once

#include <string>
#include <string_view>
#include <vector>

// A piece of a board as a designer writes it: a heading in square brackets, then a line of text for each line
// of cells, one mark to a cell and "." for an empty one. Lines of 11 and 10 cells take turns.
struct Drawing {
    struct Mark {
        int x;
        int line;
        char symbol;
    };

    // All drawings of a text. Throws, naming `source` and the line, when one is malformed or has a mark that
    // is not among `symbols`.
    static std::vector<Drawing> Parse(std::string_view text, std::string_view source,
                                      std::string_view symbols);
    // The colour that a letter of "RGBYPS" names, in either case; -1 for any other mark.
    static int ColorOf(char symbol);

    // Each colour once, in the order first met.
    std::vector<int> Colors() const;

    std::vector<std::string> heading;
    std::vector<Mark> marks;
    int height = 0;
    // 1 when the first line has ten cells, and so must lie on an odd line of the board.
    int parity = 0;
};
