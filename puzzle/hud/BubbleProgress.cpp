/*
 * Shows a score as a bar with stars placed along it. `Init` has to supply the star scores before
 * `SetProgress` has any effect; the last score stands for the full bar, and the others for shares
 * of it. `SetProgress` then sets the fill and lights as many stars as the score info counts. The
 * unlimited state fills everything and holds `SetProgress` off until `Init` ends it.
 */
#include "puzzle/hud/BubbleProgress.h"

#include <algorithm>

#include "framework/BRSound.h"
#include "puzzle/ScoreInfo.h"
#include "widgets/Parts.h"

namespace {

// Small enough that the stars for 80 % and 100 % of the top score stand clear of each other.
constexpr float kStarSize = 30;
constexpr float kSwellScale = 2;
constexpr float kSwellTime = 0.2f;

}  // namespace

BubbleProgress& BubbleProgress::Create(Object& parent, Vec2 position) {
    return UiRect::Create(parent, "scoreProgress", position, kSize).Owner().Add<BubbleProgress>();
}

void BubbleProgress::OnCreate() {
    fill = Parts::ProgressBar(Owner(), {}, kSize, "progress_fill_green", "progress_track_dark");
    fill->fillAmount = 0;
    for (int i = 0; i < kStarCount; ++i) {
        stars[i] = Parts::Picture(Owner(), "star_empty_dark", {}, kStarSize);
        starsOn[i] = Parts::Picture(stars[i]->Owner(), "star", {}, kStarSize).Owner();
        starsOn[i]->SetActive(false);
    }
}

void BubbleProgress::Init(std::span<const int> starScores) {
    if (starScores.empty()) return;
    isUnlimitedMoves = false;
    scores.assign(starScores.begin(), starScores.end());
    fill->fillAmount = 0;
    for (int i = 0; i < kStarCount; ++i) {
        // A star that is still swelling would go on changing its scale after the reset.
        Tween::KillAll(*starsOn[i]);
        starsOn[i]->SetActive(false);
        starsOn[i]->SetScale(1);
        // With fewer scores than stars, the last score serves for the rest, and those stars stand
        // on one another.
        const int score = scores[std::min<std::size_t>(i, scores.size() - 1)];
        const float share = scores.back() == 0 ? 0 : static_cast<float>(score) / scores.back();
        // Measured from the middle of the bar: with a top score of 1000, a star for 800 stands at
        // 160 * 0.3 = 48.
        stars[i]->GetRect().SetAnchoredPosition({kSize.x * (share - 0.5f), 0});
    }
}

void BubbleProgress::SetProgress(const ScoreInfo& scoreInfo) {
    if (isUnlimitedMoves || scores.empty()) return;
    const int top = scores.back();
    // A top score of zero counts as reached, which also avoids dividing by it.
    fill->fillAmount = top == 0 ? 1 : std::min(1.0f, static_cast<float>(scoreInfo.score) / top);
    LightStars(scoreInfo.star);
}

void BubbleProgress::SetUnlimitedMoves() {
    isUnlimitedMoves = true;
    fill->fillAmount = 1;
    LightStars(kStarCount);
}

void BubbleProgress::LightStars(int count) {
    // Stars that are lit already are passed over, so a repeated call plays no second sound or
    // swell.
    for (int i = 0; i < std::min(count, kStarCount); ++i)
        if (!starsOn[i]->IsActiveSelf()) AnimationStar(i);
}

void BubbleProgress::AnimationStar(int index) {
    Object& star = *starsOn[index];
    Brindle::BRSound::Play("play_progress");
    star.SetActive(true);
    Sequence(star)
        .Append(Tween::Scale(star, kSwellScale, kSwellTime))
        .Append(Tween::Scale(star, 1, kSwellTime).SetEase(Ease::OutBack));
}
