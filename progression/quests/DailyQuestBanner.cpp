/*
 * Shows the three daily quests in a row of tiles, over a level or in a dialog. Over a level, Reset
 * prepares the strip out of sight; ShowBanner slides it in, a routine counts the tiles up to the
 * wanted numbers, and a timer renewed by each call slides it out. In the dialogs the tiles are
 * filled at once, and only SetClearPopup commits the counts, then runs the bars from the old
 * values to the new.
 */
#include "progression/quests/DailyQuestBanner.h"

#include <vector>

#include "data/AppState.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progression/goals/GoalBar.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/DailyQuestTile.h"

namespace {

// Over a level it is a slim strip, which comes to rest below the move counter.
constexpr Vec2 kStripSize{372, 54};
constexpr float kSlideDistance = 210;
constexpr float kSlideTime = 0.3f;
constexpr float kStayTime = 2;
constexpr float kCountDelay = 0.2f;
constexpr float kCountStep = 0.05f;
constexpr float kAimingAlpha = 0.4f;
constexpr float kFadeTime = 0.1f;
// On a screen wider than this it shrinks.
constexpr float kWidestAspect = 0.57f;
constexpr float kWideScreenScale = 0.8f;

constexpr float kCommitDelay = 0.5f;
constexpr float kCommitTime = 0.5f;

}  // namespace

DailyQuestBanner& DailyQuestBanner::Create(Object& parent, Place place, Vec2 position) {
    const Vec2 size = place == Place::Level ? kStripSize : kSize;
    return UiRect::Create(parent, "DailyQuestBanner", position, size).Owner().Add<DailyQuestBanner>(place);
}

void DailyQuestBanner::OnCreate() {
    rect = Owner().GetRect();
    Object& content = UiRect::Create(Owner(), "content").Stretch().Owner();
    group = content.Add<CanvasGroup>();
    if (place == Place::Level) {
        // With its bottom edge pinned to the top of the screen, the strip lies just outside at
        // position zero, and a negative y brings it into view.
        rect->SetAnchor(Anchor::kTop).SetPivot(Anchor::kBottom);
        content.Add<Image>("panel_card");
        // Only the content is switched off; the banner's own object, which runs the routines,
        // stays active.
        content.SetActive(false);
    }
    for (int slot = 0; slot < kDailyQuestCount; ++slot)
        tiles[slot] = DailyQuestTile::Create(content, place, slot);
}

void DailyQuestBanner::Reset() {
    StopAllRoutines();
    for (const Tween& tween : {openSeq, closeSeq, fadeSeq}) tween.Kill();
    FitToScreen();
    counts = currentCounts = {};
    ShowQuests(counts);
    group->alpha = fadeTarget = 1;
    group->Owner().SetActive(false);
    // Stopping the tweens leaves the strip wherever it was, so it is sent back above the edge by
    // hand.
    rect->SetAnchoredPosition({});
}

void DailyQuestBanner::FitToScreen() {
    const float aspect = World::GetScreen().Aspect();
    // A screen of aspect 0.75 gives 0.57 / 0.75 * 0.8 = 0.608, while one of 0.57 or less keeps 1.
    const float shrink = aspect > kWidestAspect ? kWidestAspect / aspect * kWideScreenScale : 1;
    // Like the top bar, which it must stay clear of, it is measured against the screen's width.
    const float scale = shrink * World::GetScreen().size.x / Canvas::ScaleFactor() / Canvas::kReferenceSize.x;
    Owner().SetScale(scale);
    bannerHeight = kSlideDistance * scale;
}

void DailyQuestBanner::ShowBanner(int index, int count) {
    counts[index] = count;
    // During the slide a further call only changes `counts`, which the routine reads once the
    // strip has arrived.
    if (!openSeq.IsPlaying()) {
        // If the closing slide went on, its completion would switch the content off again.
        closeSeq.Kill();
        group->Owner().SetActive(true);
        const Vec2 shown{0, -bannerHeight - AppState::Get().notchTopHeight};
        openSeq = Tween::AnchoredMove(*rect, shown, kSlideTime).OnComplete([this] {
            StartRoutine(CoUpdateCount());
        });
    }
    // Restarting the timer keeps the strip in view until two seconds have passed without a call.
    pendingClose.Stop();
    pendingClose = Invoke(kStayTime, [this] { CloseBanner(); });
}

void DailyQuestBanner::CloseBanner() {
    closeSeq =
        Tween::AnchoredMove(*rect, {}, kSlideTime).OnComplete([this] { group->Owner().SetActive(false); });
}

Routine DailyQuestBanner::CoUpdateCount() {
    co_await Seconds(kCountDelay);
    // `counts` is read afresh at each step, so a call made meanwhile just extends the run. From
    // {3, 0, 0} to {5, 0, 2} the tiles show {4, 0, 1} and then {5, 0, 2}; the minimum stops each
    // slot at its own goal.
    while (currentCounts != counts) {
        for (int slot = 0; slot < kDailyQuestCount; ++slot) {
            currentCounts[slot] = std::min(currentCounts[slot] + 1, counts[slot]);
            tiles[slot]->SetCollectCount(currentCounts[slot]);
        }
        co_await Seconds(kCountStep);
    }
}

void DailyQuestBanner::AnimateHideUI() {
    FadeTo(kAimingAlpha);
}

void DailyQuestBanner::AnimateShowUI() {
    FadeTo(1);
}

void DailyQuestBanner::FadeTo(float alpha) {
    // Compares with the goal of the fade, not the present alpha, so repeated calls do not restart
    // a fade under way.
    if (alpha == fadeTarget) return;
    fadeTarget = alpha;
    fadeSeq.Kill();
    fadeSeq = group->FadeTo(alpha, kFadeTime);
}

void DailyQuestBanner::SetContinuePopup() {
    ShowQuests(DailyQuestManager::CollectCountPerLevel());
}

void DailyQuestBanner::SetClearPopup() {
    const auto quests = DailyQuestManager::DailyQuests();
    // Copied because `quests` is read again after Commit, when the old counts are gone; the bars
    // need both.
    const std::vector before(quests.begin(), quests.end());
    DailyQuestManager::Commit();
    RefreshClearPopup();
    for (std::size_t slot = 0; slot < quests.size(); ++slot) {
        const DailyQuestData& quest = quests[slot];
        tiles[slot]->bar->Animate(before[slot].count, quest.count, quest.target, kCommitDelay, kCommitTime);
    }
}

// Redraws the tiles without a second Commit, which SetClearPopup has already done.
void DailyQuestBanner::RefreshClearPopup() {
    ShowQuests(DailyQuestManager::CollectCountPerLevel());
}

void DailyQuestBanner::ShowQuests(const Counts& collected) {
    const auto quests = DailyQuestManager::DailyQuests();
    for (std::size_t slot = 0; slot < quests.size(); ++slot) {
        tiles[slot]->SetQuest(quests[slot]);
        tiles[slot]->SetCollectCount(collected[slot]);
    }
}
