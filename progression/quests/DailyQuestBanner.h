#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "progression/quests/DailyQuestData.h"

class CanvasGroup;
class DailyQuestTile;

// The three daily quests side by side. Over a level it slides in from the top while bubbles count; in the
// continue dialog it shows what is at stake; in the clear dialog it commits the level and fills its bars.
class DailyQuestBanner : public Component {
public:
    enum class Place { Level, ContinuePopup, ClearPopup };

    // In a dialog.
    static constexpr Vec2 kSize{480, 124};

    explicit DailyQuestBanner(Place place) : place(place) {}
    // A new child of `parent`. It takes no input; add a Button to its object to make it answer a tap.
    static DailyQuestBanner& Create(Object& parent, Place place, Vec2 position = {});

    // Over a level.
    void Reset();
    // Slides in, counts slot `index` up to `count`, and leaves a while after the last call.
    void ShowBanner(int index, int count);
    void AnimateHideUI();
    void AnimateShowUI();
    DailyQuestTile& Tile(int index) const { return *tiles[index]; }

    void SetContinuePopup();
    // Commits the level's counts; the caller saves them.
    void SetClearPopup();
    // After the missions dialog, in which quests may have been claimed or re-rolled.
    void RefreshClearPopup();

private:
    using Counts = std::array<int, kDailyQuestCount>;

    void OnCreate() override;
    void ShowQuests(const Counts& collected);
    void FitToScreen();
    void CloseBanner();
    void FadeTo(float alpha);
    Routine CoUpdateCount();

    const Place place;
    Handle<UiRect> rect;
    Handle<CanvasGroup> group;
    std::array<Handle<DailyQuestTile>, kDailyQuestCount> tiles;

    Tween openSeq;
    Tween closeSeq;
    Tween fadeSeq;
    RoutineId pendingClose;
    float fadeTarget = 1;
    float bannerHeight = 0;
    // The counts that it is heading for, and those that it shows.
    Counts counts{};
    Counts currentCounts{};
};
