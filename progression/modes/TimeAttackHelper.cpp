/*
 * Keeps the daily challenge's run in a world-local Day and mirrors it to the user record as text.
 * SetTimeAttackLevels() either takes up the stored day or draws a new one and pays the old one's
 * won boxes. The other methods reach the run through Today(), which loads it on first use, and
 * those that change it write it back with Store().
 */
#include "progression/modes/TimeAttackHelper.h"

#include <algorithm>
#include <utility>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Calendar.h"
#include "progression/modes/LevelPool.h"
#include "progression/modes/TimeAttackRules.h"
#include "progression/stored/StoredDates.h"

namespace {

using TimeAttackRules::Day;

constexpr int kBoxCoins[] = {10, 20, 30};

Day& Today() {
    Day& day = World::Local<Day>();
    // Empty levels mean that nothing is loaded yet. A loaded day is returned as it is, even after
    // midnight.
    if (day.levels.empty()) TimeAttackHelper::SetTimeAttackLevels();
    return day;
}

// A blank text is the normal start and passes silently, while a malformed one is logged. Both
// return nothing, so a new day is drawn and no boxes are paid.
std::optional<Day> StoredDay() {
    const std::string text = UserData::TimeAttackReward();
    if (ModeText::IsBlank(text)) return std::nullopt;
    auto day = TimeAttackRules::Parse(text, static_cast<int>(AppState::Get().levels.size()));
    if (!day) Log::Error("The stored TimeAttackReward is malformed and is ignored: \"{}\"", text);
    return day;
}

void Store() {
    UserData::SetTimeAttackReward(TimeAttackRules::Format(Today()));
}

// Boxes paid at the end of their day, which the page has not yet shown opening.
struct PaidBoxes {
    std::vector<int> indexes;
};

// What a day's runs won is the player's, though the day ended before the boxes were opened.
void PayWonBoxes(const Day& day) {
    for (int i = 0; i < std::ssize(day.levels); ++i) {
        // Locked boxes were not earned and Done ones were already opened, so only Ready ones are
        // paid.
        if (day.levels[i].state != ModeState::Ready) continue;
        InventoryData::Gain(ItemId::kCoin, TimeAttackHelper::GetRewardItem(i).amount, "TimeAttack");
        World::Local<PaidBoxes>().indexes.push_back(i);
    }
}

// Gives 0 moves for a level that cannot be loaded.
int MovesOf(int levelNumber) {
    const LevelData* level = AppState::LoadLevel(levelNumber);
    return level ? level->boardCondition.moveCount : 0;
}

}  // namespace

bool TimeAttackHelper::IsValidLevel() {
    return LevelPool::AreModesOpen();
}

void TimeAttackHelper::Init() {
    if (IsValidLevel()) SetTimeAttackLevels();
}

void TimeAttackHelper::SetTimeAttackLevels() {
    const Date today = Date::Today();
    Day& day = World::Local<Day>();
    // A copy parsed from the text, so the old day's boxes can still be read after `day` is
    // overwritten below.
    const auto stored = StoredDay();
    if (stored && !StoredDates::IsPassed(stored->GetDate(), today)) {
        day = *stored;
        // A day far ahead becomes today's, attempts and boxes and all, and is stored so: it turns at the next
        // midnight, where its won boxes are paid once.
        if (StoredDates::IsFarAhead(day.GetDate(), today)) {
            day.SetDate(today);
            Store();
        }
        return;
    }
    day = TimeAttackRules::NewDay(today, LevelPool::OfPlayer(), MovesOf, Random::Game());
    // Store() reads the run through Today(), so `day` has to be filled by now; with empty levels
    // Today() would call back into this method.
    Store();
    if (stored) {
        // The new day is saved with the coins, so that no box is paid twice.
        AppState::SaveUser();
        PayWonBoxes(*stored);
    }
}

const std::vector<ModeLevel>& TimeAttackHelper::GetTimeAttackLevels() {
    return Today().levels;
}

LevelData& TimeAttackHelper::GetLevel(int index) {
    // `index` must be within the run, or at() throws. The level number must be in the catalogue,
    // since the pointer is used unchecked; the stored text is parsed against the catalogue's size
    // for that.
    return *AppState::GetLevel(Today().levels.at(index).levelNumber);
}

int TimeAttackHelper::GetDifficultyIndex() {
    return TimeAttackRules::DifficultyIndex(AppState::GetLastOpenedLevel().levelNumber);
}

DateTime TimeAttackHelper::GetEndDate() {
    return DateTime::Of(Today().GetDate() + 1);
}

bool TimeAttackHelper::IsOver() {
    return DateTime::Now() >= GetEndDate();
}

float TimeAttackHelper::GetGivenTime() {
    return static_cast<float>(Today().seconds);
}

int TimeAttackHelper::GetAttempts() {
    return Today().attempts;
}

int TimeAttackHelper::GetAttemptsLeft() {
    // The stored count has no upper limit here, so 4 attempts give 0 left and not -1.
    return std::max(kTotalAttempts - GetAttempts(), 0);
}

void TimeAttackHelper::SetAttempts() {
    ++Today().attempts;
    Store();
}

void TimeAttackHelper::SaveTimeAttackLevelInfo(int index, ModeState state) {
    ModeLevel& level = Today().levels.at(index);
    // Clearing a level again may report Ready once more; without this check its opened box could
    // be won a second time.
    if (level.state != ModeState::Done) level.state = state;
    Store();
}

bool TimeAttackHelper::IsClearTimeAttack() {
    // A cleared level whose box is still closed is Ready and does not count.
    return std::ranges::count(Today().levels, ModeState::Done, &ModeLevel::state) ==
           TimeAttackRules::kLevelCount;
}

std::vector<int> TimeAttackHelper::TakePaidBoxes() {
    // Empties the list as it hands it over, so each paid box is shown opening once.
    return std::exchange(World::Local<PaidBoxes>().indexes, {});
}

ItemInfo TimeAttackHelper::GetRewardItem(int boxIndex) {
    // Index 2 gives 30 coins; an index outside the boxes, such as -1 or 3, gives the first box's
    // 10.
    const bool isBox = boxIndex >= 0 && boxIndex < std::ssize(kBoxCoins);
    return {ItemId::kCoin, kBoxCoins[isBox ? boxIndex : 0]};
}
