#pragma once

#include <array>
#include <span>

#include "engine/services/Calendar.h"
#include "framework/Singleton.h"
#include "progression/quests/DailyQuestData.h"

class Canvas;
class DailyQuestBanner;

// The day's three quests. A level counts toward them while it is played, and only clearing it commits that.
// A new day's set is drawn by the missions dialog, when it opens or while it is open at midnight, never
// behind the player's back. A clock set back to an earlier day keeps the set that it finds, as that day's
// when it was set back more than four weeks.
class DailyQuestManager : public Brindle::Singleton<DailyQuestManager> {
public:
    // Missions, daily and weekly, open once this level is cleared.
    static constexpr int kLastLevelWithoutQuests = 20;
    static bool IsUnlocked();

    // A child of `parent` with the canvas and the in-level banner.
    static DailyQuestManager& Create(Object& parent);

    // Whether a new day has begun whose set the player has not seen. Otherwise it loads the stored set.
    static bool IsShowDailyQuestPopup();
    // For the missions dialog on a new day: draws the day's set and stores it.
    static void SetDailyQuest();
    // The midnight at which the day of the stored set gives way to the next, which may have passed.
    static DateTime NextDayTime();
    // Empty until a set has been loaded.
    static std::span<const DailyQuestData> DailyQuests();
    static bool IsSetDailyQuest() { return !DailyQuests().empty(); }
    // Whether a finished quest waits to be claimed.
    static bool IsRewardQuest();
    static void ClaimReward(int index);
    // Re-rolls one slot.
    static void Refresh(int index);
    static void Save();

    // At the start of every level: it counts for nothing until SetQuestLevel says so.
    static void SetDefaultQuestLevel();
    // A level counts when it is not cleared yet, or is -1, and some reward is still to be had.
    static void SetQuestLevel(int currentLevel);
    static bool IsQuestLevel();
    // Counts one bubble. Answers the slot that took it, or -1.
    static int Collect(BubbleType type, int color);
    static void ShowDailyQuestBanner(int index, int count);
    static const std::array<int, kDailyQuestCount>& CollectCountPerLevel();
    static bool IsCollectQuestBubbles();
    // Adds the level's counts to the quests, and each quest that this finishes to the week's. Does not save.
    static void Commit();

    // The in-level banner: hidden with today's icons, and faded while the player aims.
    static void Reset();
    static void AnimateHideUI();
    static void AnimateShowUI();

    // Collected bubbles fly to the banner on this canvas.
    Handle<Canvas> canvas;
    Handle<DailyQuestBanner> banner;
};
