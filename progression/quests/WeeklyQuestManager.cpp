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

// The year of the stored week, which its text does not hold, is told by its Monday, kept beside it.
constexpr std::string_view kMondayKey = "WEEKLY_QUEST_MONDAY";

struct Weeklies {
    Week week;
    Date monday;
    int clearLevelCount = 0;
};

Weeklies& State() {
    return World::Local<Weeklies>();
}

Week& ThisWeek() {
    return State().week;
}

WeeklyQuestData* Find(int index) {
    const auto found = std::ranges::find(ThisWeek().quests, index, &WeeklyQuestData::index);
    return found == ThisWeek().quests.end() ? nullptr : &*found;
}

int LevelsLeft() {
    int& cleared = State().clearLevelCount;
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

// Without its Monday (a text of an earlier release), or with one of another week (a save cut short between
// the two), the stored week is told by its number alone.
std::optional<Date> StoredMonday(int number, Date today) {
    const std::optional<Date> monday = StoredDates::Read(kMondayKey);
    if (monday && StoredDates::WeekNumber(*monday) == number) return monday->StartOfWeek();
    return StoredDates::ComingMondayOf(number, today);
}

void Store() {
    UserData::SetWeeklyQuestInfo(WeeklyQuestRules::Format(ThisWeek()));
    StoredDates::Write(kMondayKey, State().monday);
}

// The week is this one from now on, with all that it holds.
void MoveTo(Date monday) {
    State().monday = monday;
    ThisWeek().number = StoredDates::WeekNumber(monday);
    Store();
}

// A clock set back finds the stored week as it was, until the clock passes that week. A week far ahead
// becomes this week, with its progress and its claims.
void SetWeeklyQuestData(Date monday) {
    const auto stored = StoredWeek();
    const auto storedMonday = stored ? StoredMonday(stored->number, monday) : std::nullopt;
    if (storedMonday && !StoredDates::IsPassed(*storedMonday, monday)) {
        ThisWeek() = *stored;
        MoveTo(StoredDates::IsFarAhead(*storedMonday, monday) ? monday : *storedMonday);
    } else {
        ThisWeek() = WeeklyQuestRules::NewWeek(StoredDates::WeekNumber(monday), LevelsLeft());
        MoveTo(monday);
    }
}

}  // namespace

void WeeklyQuestManager::Init() {
    const Date monday = Date::Today().StartOfWeek();
    if (ThisWeek().quests.empty() || StoredDates::IsPassed(State().monday, monday))
        SetWeeklyQuestData(monday);
    else if (StoredDates::IsFarAhead(State().monday, monday))
        MoveTo(monday);
}

DateTime WeeklyQuestManager::NextWeekTime() {
    return DateTime::Of(State().monday + Date::kDaysInWeek);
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
    Store();
    AppState::SaveUser();
}
