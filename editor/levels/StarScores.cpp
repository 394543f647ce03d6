/*
 * Sets a level's star scores from its board and its moves, and lists the levels whose scores are
 * unfit. Both functions pass over an empty list of scores.
 */
#include "editor/levels/StarScores.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/levels/DesignRules.h"
#include "editor/Project.h"

namespace {

constexpr float kStar2Factor = 5.0f;
constexpr float kStar3Factor = 6.5f;
constexpr float kSharePerMove = 0.068f;
// Just under the largest 32-bit int, 2147483647, because converting a float beyond the range of
// int is undefined.
constexpr float kHighestScore = 2e9f;

}  // namespace

void FillStarScores(LevelData& level) {
    std::vector<int>& scores = level.boardCondition.starScore;
    if (scores.empty()) return;
    if (scores.size() < LevelData::kMaxStars)
        throw EditorError(fmt::format("A level needs three star scores, not {}", scores.size()));

    // Set first, because the estimates read it. A first score of 1000 with 30 moves gives 1000 * 5
    // * (30 * 0.068), about 10200, for the second and about 13260 for the third. With 0 moves an
    // estimate stays 0, so the next save makes it again.
    scores[0] = GetStar1Score(level);
    const auto estimate = [&](float factor) {
        const float moves = static_cast<float>(level.boardCondition.moveCount);
        const float score = static_cast<float>(scores[0]) * factor * (moves * kSharePerMove);
        return static_cast<int>(std::clamp(score, 0.0f, kHighestScore));
    };
    if (scores[1] == 0) scores[1] = estimate(kStar2Factor);
    if (scores[2] == 0) scores[2] = estimate(kStar3Factor);
}

std::string ListInvalidStarScores(std::span<const LevelData> levels) {
    std::string list;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::vector<int>& scores = levels[i].boardCondition.starScore;
        if (scores.empty()) continue;
        if (scores.size() != LevelData::kMaxStars || std::ranges::min(scores) < 1)
            list += fmt::format("{}, ", i + 1);
    }
    return list;
}
