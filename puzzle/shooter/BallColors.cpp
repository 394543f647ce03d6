/*
 * Picks each ball's colour from those near the board's lowest lines, or from the level's own list
 * when the board offers none. A caller first gets a `Choice` and then passes it to `Draw` for each
 * ball it fills. `Remember` keeps the last two picks, which `ForTurn` uses to thin out the
 * candidates.
 */
#include "puzzle/shooter/BallColors.h"

#include <algorithm>

#include "board/grid/BubbleGrid.h"
#include "data/levels/BoardCondition.h"
#include "engine/core/Random.h"

namespace {

// How many lines above the lowest are looked at.
constexpr int kColorLines = 10;
constexpr int kAddedMoveColorLines = 9;
constexpr std::size_t kLongestRun = 2;

}  // namespace

void BallColors::Reset() {
    shooterBubbleCreateCount = 0;
    colorList.clear();
}

BallColors::Choice BallColors::ForTurn() const {
    auto [matchColors, edgeColors] = grid.GetEdgeColors(kColorLines);
    Choice choice;
    // A single matching colour becomes `required`, and the candidates are then the edge colours;
    // with two or more, the matching colours themselves are the candidates.
    if (matchColors.size() == 1) choice.required = matchColors[0];
    choice.candidates = OrLevelColors(std::move(matchColors.size() < 2 ? edgeColors : matchColors));

    if (colorList.size() == kLongestRun && colorList.front() == colorList.back()) {
        std::vector<int> others = choice.candidates;
        // After 3, 3 the candidates 1, 3 shrink to 1, but a lone 3 stays, as the list must not
        // become empty.
        std::erase(others, colorList.back());
        if (!others.empty()) choice.candidates = std::move(others);
    }
    return choice;
}

BallColors::Choice BallColors::ForAddedMoves() const {
    return {OrLevelColors(grid.GetRemainColor(kAddedMoveColorLines))};
}

int BallColors::Draw(const Choice& choice, std::optional<int> otherBall) {
    if (shooterBubbleCreateCount < condition.startColor.size())
        return condition.startColor[shooterBubbleCreateCount++];
    // The required colour is forced on one ball at most: if the other has it already, this one is
    // drawn at random.
    if (choice.required && choice.required != otherBall) return Remember(*choice.required);
    return Remember(Random::Game().Pick(choice.candidates));
}

std::optional<int> BallColors::DrawReplacement(int color) {
    if (!grid.HasBubble()) return std::nullopt;
    const std::vector<int> remaining = OrLevelColors(grid.GetRemainColor(kColorLines));
    if (std::ranges::count(remaining, color) > 0) return std::nullopt;
    return Remember(Random::Game().Pick(remaining));
}

std::vector<int> BallColors::OrLevelColors(std::vector<int> colors) const {
    return colors.empty() ? condition.color : std::move(colors);
}

int BallColors::Remember(int color) {
    if (colorList.size() == kLongestRun) colorList.erase(colorList.begin());
    colorList.push_back(color);
    return color;
}
