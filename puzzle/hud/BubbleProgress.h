#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Object.h"

class Image;
struct ScoreInfo;

// The star bar: it fills with the score, and each star lights up as its score is reached.
class BubbleProgress : public Component {
public:
    static constexpr int kStarCount = 3;
    // The last star stands at the right end and reaches 20 beyond it.
    static constexpr Vec2 kSize{160, 28};

    static BubbleProgress& Create(Object& parent, Vec2 position);

    // Empties the bar and places the stars by their scores. Does nothing without any.
    void Init(std::span<const int> starScores);
    void SetProgress(const ScoreInfo& scoreInfo);
    // Full, with all stars, until the next `Init`.
    void SetUnlimitedMoves();

    std::array<Handle<Image>, kStarCount> stars;
    std::array<Handle<Object>, kStarCount> starsOn;
    Handle<Image> fill;

private:
    void OnCreate() override;
    void LightStars(int count);
    void AnimationStar(int index);

    std::vector<int> scores;
    bool isUnlimitedMoves = false;
};
