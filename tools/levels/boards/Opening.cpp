/*
 * Builds levels 1 to kOpeningLevels of one data set from drawings whose headings hold three words:
 * the data set, the level number and the starting balls. Each level is looked up, turned into
 * level data and then laid on a sketch to see that nothing floats. The first fault found ends the
 * reading with an exception.
 */
#include "tools/levels/boards/Opening.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "tools/levels/boards/Drawing.h"
#include "tools/levels/boards/Sketch.h"
#include "tools/levels/plan/Progress.h"

namespace {

BubbleType KindOf(char symbol) {
    switch (symbol) {
        case '*': return BubbleType::Sun;
        case 'x': return BubbleType::Metal;
        case '@': return BubbleType::Bomb;
        case '=': return BubbleType::LineBurster;
        case '%': return BubbleType::Rainbow;
        default: return BubbleType::Normal;
    }
}

LevelData LevelOf(const Drawing& drawing, int levelNumber) {
    LevelData level{.levelNumber = levelNumber, .boardCondition = {.color = drawing.Colors()}};
    // Colors answers in the order first met: blue before red gives 2, 0, which becomes 0, 2 here.
    std::ranges::sort(level.boardCondition.color);
    // ReadOpening passes only headings of three words, so there is a last one; "RGB" becomes 0, 1,
    // 2.
    for (const char ball : drawing.heading.back())
        level.boardCondition.startColor.push_back(Drawing::ColorOf(ball));
    // A mark that is no colour letter gives -1, which is raised to 0; its kind tells it apart.
    for (const Drawing::Mark& mark : drawing.marks)
        level.bubbles.push_back(
            {mark.x, mark.line, std::max(0, Drawing::ColorOf(mark.symbol)), KindOf(mark.symbol)});
    return level;
}

}  // namespace

std::vector<LevelData> ReadOpening(std::string_view text, std::string_view source, std::string_view dataSet) {
    const std::vector<Drawing> drawings = Drawing::Parse(text, source, "RGBYPS*x@=%");
    std::vector<LevelData> levels;
    for (int number = 1; number <= Progress::kOpeningLevels; ++number) {
        const auto fault = [&](std::string_view what) {
            return std::runtime_error(fmt::format("{}: level {} {} {}", source, dataSet, number, what));
        };
        // Numbers are compared as text, so "03" is not level 3. Of two equal headings the first
        // counts.
        const auto drawing = std::ranges::find_if(drawings, [&](const Drawing& candidate) {
            const std::vector<std::string>& heading = candidate.heading;
            return heading.size() == 3 && heading[0] == dataSet && heading[1] == std::to_string(number);
        });
        if (drawing == drawings.end()) throw fault("is missing");
        if (drawing->parity != 0) throw fault("must begin with a line of 11");
        levels.push_back(LevelOf(*drawing, number));
        const Sketch::Points floating = Sketch(levels.back().bubbles).Floating();
        if (!floating.empty()) throw fault(fmt::format("floats at ({}, {})", floating[0].x, floating[0].y));
    }
    return levels;
}
