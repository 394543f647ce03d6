/*
 * Turns a designer's text into drawings, one line at a time. A heading opens a new drawing, and
 * the lines of cells below it are added to the latest one, whose height and parity tell how wide
 * the next line has to be. Marks keep their symbols as written, and colours are worked out from
 * them only when asked for.
 */
#include "tools/levels/boards/Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "data/levels/LevelGrid.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

void AddLine(Drawing& drawing, std::string line, std::string_view symbols) {
    std::erase(line, ' ');
    const int cells = static_cast<int>(line.size());
    // The first line settles the parity: ten cells give 1, and the widths then go 10, 11, 10. A
    // first line of nine also gives 1, and so fails against the expected 10.
    if (drawing.height == 0) drawing.parity = cells < LevelGrid::kColumns;
    const int expected = LevelGrid::kColumns - (drawing.height + drawing.parity) % 2;
    if (cells != expected)
        throw std::invalid_argument(fmt::format("{} cells in a line of {}", cells, expected));

    for (int x = 0; x < cells; ++x) {
        if (line[x] == '.') continue;
        if (symbols.find(line[x]) == symbols.npos)
            throw std::invalid_argument(fmt::format("'{}' means nothing here", line[x]));
        drawing.marks.push_back({x, drawing.height, line[x]});
    }
    ++drawing.height;
}

}  // namespace

std::vector<Drawing> Drawing::Parse(std::string_view text, std::string_view source,
                                    std::string_view symbols) {
    std::vector<Drawing> drawings;
    std::istringstream stream{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        // Blank lines and notes leave the height alone, so they may stand between two lines of
        // cells without upsetting the turns.
        if (Words(line).empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            drawings.push_back({.heading = Words(line.substr(1, line.size() - 2))});
            continue;
        }
        try {
            if (drawings.empty()) throw std::invalid_argument("cells before the first heading");
            AddLine(drawings.back(), line, symbols);
        } catch (const std::invalid_argument& fault) {
            // AddLine knows neither the source nor the line number, so they are put before its
            // message here.
            throw std::runtime_error(fmt::format("{}:{}: {}", source, number, fault.what()));
        }
    }
    return drawings;
}

int Drawing::ColorOf(char symbol) {
    constexpr std::string_view kLetters = "RGBYPS";
    const std::size_t found = kLetters.find(static_cast<char>(std::toupper(symbol)));
    return found == kLetters.npos ? -1 : static_cast<int>(found);
}

std::vector<int> Drawing::Colors() const {
    std::vector<int> colors;
    for (const Mark& mark : marks) {
        const int color = ColorOf(mark.symbol);
        if (color >= 0 && std::ranges::count(colors, color) == 0) colors.push_back(color);
    }
    return colors;
}
