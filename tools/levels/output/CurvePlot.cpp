/*
 * Writes the picture as SVG text, piece by piece. X and Y turn level numbers and win rates into
 * picture units, and the axes, the dots and the mean all go through them, so the scale is set in
 * one place. PlotCurve walks entries and tallies together, which must match index by index.
 */
#include "tools/levels/output/CurvePlot.h"

#include <fmt/core.h>

#include "tools/levels/plan/Progress.h"

namespace {

constexpr double kLeft = 60;
constexpr double kTop = 40;
constexpr double kWidth = 1000;
constexpr double kHeight = 340;
constexpr int kLevelsPerTick = 200;
constexpr int kLevelsPerMean = 40;

constexpr const char* kClassColors[] = {"#999999", "#3aa63a", "#20a5d6", "#e0a000", "#e8590c", "#c2185b"};

// Grey for class 0, and for a class that the table should not have.
const char* ClassColor(int difficultyClass) {
    return difficultyClass > 0 && difficultyClass < std::ssize(kClassColors) ? kClassColors[difficultyClass]
                                                                             : kClassColors[0];
}

// Level 0 lies at 60 and the last level at 1060.
double X(double levelNumber) {
    return kLeft + kWidth * levelNumber / Progress::kLevels;
}

// SVG counts downwards, so the rate is turned over: 1 lies at 40, 0.25 at 295 and 0 at 380.
double Y(double winRate) {
    return kTop + kHeight * (1 - winRate);
}

// The text goes into the markup as it is, so it must hold no markup characters.
std::string Text(double x, double y, std::string_view anchor, std::string_view text,
                 std::string_view color = "#333") {
    return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", x, y, anchor,
                       color, text);
}

std::string Rule(double winRate) {
    // The 4 lowers the label's baseline so that the figure stands level with its line.
    return fmt::format("<path d='M{} {:.0f}h{}' stroke='#ccc'/>\n", kLeft, Y(winRate), kWidth) +
           Text(kLeft - 8, Y(winRate) + 4, "end", fmt::format("{:.0f} %", 100 * winRate));
}

std::string Axes() {
    std::string svg =
        Text(kLeft, kTop - 18, "start", "The bot's win rate by level, and its mean") + Rule(0) + Rule(1);
    for (int difficultyClass = 1; difficultyClass <= Progress::kClasses; ++difficultyClass) {
        // The line marks the bottom of the class, and its name stands a little above, inside the
        // band.
        const double lowest = Progress::LowestWinRate(difficultyClass);
        svg += Rule(lowest) + Text(kLeft + kWidth + 8, Y(lowest) - 18, "start",
                                   fmt::format("class {}", difficultyClass), ClassColor(difficultyClass));
    }
    for (int level = 0; level <= Progress::kLevels; level += kLevelsPerTick)
        svg += Text(X(level), Y(0) + 20, "middle", std::to_string(level));
    return svg;
}

}  // namespace

std::string PlotCurve(std::span<const Catalogue::Entry> entries, std::span<const Tally> tallies) {
    std::string dots;
    std::string mean;
    Tally stretch;
    int levelSum = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const int number = entries[index].level.levelNumber;
        dots += fmt::format("<circle cx='{:.1f}' cy='{:.0f}' r='2' fill='{}'/>\n", X(number),
                            Y(tallies[index].WinRate()), ClassColor(entries[index].difficultyClass));
        stretch.Add(tallies[index]);
        levelSum += number;
        // The mean gets a point for each full stretch of 40 entries; fewer left at the end give
        // none.
        if (stretch.levels < kLevelsPerMean) continue;
        // The point stands at the mean level number, rounded down. In a full catalogue the first
        // stretch is levels 1 to 20 of both sets, with a sum of 420, and so lies at 10.
        mean += fmt::format("{:.0f},{:.0f} ", X(levelSum / stretch.levels), Y(stretch.WinRate()));
        stretch = {};
        levelSum = 0;
    }
    // What comes later is drawn on top: the dots over the axes, the mean over the dots. The
    // margins are added on both sides, which makes 1120 by 420.
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
        "font-size='13'>\n"
        "<rect width='100%' height='100%' fill='white'/>\n{}{}"
        "<polyline points='{}' fill='none' stroke='#222' stroke-width='2.5'/>\n</svg>\n",
        kWidth + 2 * kLeft, kHeight + 2 * kTop, Axes(), dots, mean);
}
