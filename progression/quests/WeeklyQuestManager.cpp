#include "progression/quests/WeeklyQuestManager.h"

#include <algorithm>

#include "data/AppState.h"
#include "data/player/UserData.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/util/SaturatedSum.h"
#include "progression/goals/LevelProgress.h"
#include "progression/quests/WeeklyQuestRules.h"
#include "progression/stored/StoredDates.h"

namespace {

using WeeklyQuestRules::Week;

struct Weeklies {
    Week week;
    int clearLevelCount = 0;
};

Week& ThisWeek() {
    return World::Local<Weeklies>().week;
}

WeeklyQuestData* Find(int index) {
    const auto found = std::ranges::find(ThisWeek().quests, index, &WeeklyQuestData::index);
    return found == ThisWeek().quests.end() ? nullptr : &*found;
}

int LevelsLeft() {
    int& cleared = World::Local<Weeklies>().clearLevelCount;
    if (cleared == 0) cleared = LevelProgress::ClearedCount();
    return static_cast<int>(AppState::Get().levels.size()) - cleared;
}

std::optional<Week> StoredWeek() {
    const std::string text = UserData::WeeklyQuestInfo();
    if (WeeklyQuestRules::IsBlank(text)) return std::nullopt;
    auto week = WeeklyQuestRules::Parse(text);
    if (!week) Log::Error("The stored WeeklyQuestInfo is malformed and is ignored: \"{}\"", text);
    return week;
}

// A clock set back finds the stored week as it was, until the clock passes that week.
void SetWeeklyQuestData(Date today) {
    if (const auto stored = StoredWeek(); stored && !StoredDates::IsPastWeek(stored->number, today)) {
        ThisWeek() = *stored;
    } else {
        ThisWeek() = WeeklyQuestRules::NewWeek(StoredDates::WeekNumber(today), LevelsLeft());
        UserData::SetWeeklyQuestInfo(WeeklyQuestRules::Format(ThisWeek()));
    }
}

}  // namespace

void WeeklyQuestManager::Init() {
    const Date today = Date::Today();
    if (ThisWeek().quests.empty() || StoredDates::IsPastWeek(ThisWeek().number, today))
        SetWeeklyQuestData(today);
}

const std::vector<WeeklyQuestData>& WeeklyQuestManager::GetWeeklyQuestData() {
    return ThisWeek().quests;
}

bool WeeklyQuestManager::IsAvailableQuest(int index) {
    return Find(index) != nullptr;
}

void WeeklyQuestManager::Collect(int index, int count, bool isSave) {
    WeeklyQuestData* quest = Find(index);
    if (!quest) return;
    quest->collect = SaturatedSum(quest->collect, count);
    if (isSave) Save();
}

void WeeklyQuestManager::CollectTreasureHuntQuest(int clearLevel) {
    WeeklyQuestData* quest = Find(WeeklyQuestIndex::kTreasureHunt);
    if (!quest || quest->collect >= clearLevel) return;
    quest->collect = clearLevel;
    Save();
}

int WeeklyQuestManager::GetAchievedCount() {
    WeeklyQuestData* crown = Find(WeeklyQuestIndex::kWeeklyQuests);
    if (!crown) {
        Log::Error("GetAchievedCount index error!");
        return -1;
    }
    int count = 0;
    for (const WeeklyQuestData& quest : ThisWeek().quests)
        if (&quest != crown && quest.collect >= quest.target) ++count;
    if (count >= crown->target) ++count;
    crown->collect = std::max(crown->collect, count);
    return count;
}

bool WeeklyQuestManager::IsRewardQuest() {
    return std::ranges::count(ThisWeek().quests, RewardState::Ready, &WeeklyQuestData::State) > 0;
}

void WeeklyQuestManager::ClaimReward(int index) {
    if (WeeklyQuestData* quest = Find(index)) quest->isRewarded = 1;
}

void WeeklyQuestManager::Save() {
    if (ThisWeek().quests.empty()) return;
    UserData::SetWeeklyQuestInfo(WeeklyQuestRules::Format(ThisWeek()));
    AppState::SaveUser();
}
