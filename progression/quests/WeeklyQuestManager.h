#pragma once

#include <vector>

#include "engine/services/Calendar.h"
#include "progression/quests/WeeklyQuestData.h"

// This week's eight quests, Monday to Sunday, which the rest of the game reports to by catalogue index. They
// are kept in the user record, and their week's Monday in the preferences. Until the first Init of a run
// there are none, and reports change nothing.
class WeeklyQuestManager {
public:
    // Loads the week, or begins a new one when the stored one is over. A week still to come, after the clock
    // was set back up to four weeks, is kept as it is; one further ahead is taken for this week, as it
    // stands.
    static void Init();
    // The Monday at which the loaded week gives way to the next; later than the coming one while the clock
    // stands before the week.
    static DateTime NextWeekTime();
    static const std::vector<WeeklyQuestData>& GetWeeklyQuestData();
    static bool IsAvailableQuest(int index);

    static void Collect(int index, int count, bool isSave);
    // The hunt's quest counts the furthest stage, from 1, and not the stages cleared.
    static void CollectTreasureHuntQuest(int clearLevel);
    // How many quests are finished. Also brings the quest for finishing the others up to date.
    static int GetAchievedCount();

    // Whether a finished quest waits to be claimed.
    static bool IsRewardQuest();
    // Does not save.
    static void ClaimReward(int index);
    static void Save();
};
