/*
 * Keeps the current week's hunt in memory for the world and writes it to the user record after
 * changes. Init clears that memory; the first access through ThisHunt then loads the stored hunt
 * or draws a new one, so the queries work in any order. Changes go through
 * UpdateTreasureHuntLevels or the rules and reach the record only with Store.
 */
#include "progression/modes/TreasureHuntHelper.h"

#include <algorithm>

#include "data/AppState.h"
#include "data/levels/LevelManager.h"
#include "data/player/UserData.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progression/modes/LevelPool.h"
#include "progression/modes/TreasureHuntRules.h"
#include "progression/stored/StoredDates.h"

namespace {

using TreasureHuntRules::Hunt;

struct HuntWeek {
    Date monday = TreasureHuntHelper::GetThisMonday();
    Hunt hunt;
    bool isShowTreasureHunt = false;
    bool isNewTreasureHunt = false;
};

HuntWeek& Week() {
    return World::Local<HuntWeek>();
}

Hunt& ThisHunt() {
    // An empty list of stages means that nothing has been loaded since the last reset.
    if (Week().hunt.stages.empty()) TreasureHuntHelper::SetTreasureHuntLevels();
    return Week().hunt;
}

std::optional<Hunt> StoredHunt() {
    const std::string text = UserData::TreasureHuntReward();
    if (ModeText::IsBlank(text)) return std::nullopt;
    auto hunt = TreasureHuntRules::Parse(text, static_cast<int>(AppState::Get().levels.size()));
    // A blank record is the normal start and passes silently, while a malformed one is logged.
    // Either way the caller gets nothing, draws a new hunt and overwrites the text.
    if (!hunt) Log::Error("The stored TreasureHuntReward is malformed and is ignored: \"{}\"", text);
    return hunt;
}

void Store() {
    // Goes through ThisHunt, which loads when the stages are empty. SetTreasureHuntLevels
    // therefore fills `week.hunt` before it stores; the other way round the two would call each
    // other without end.
    UserData::SetTreasureHuntReward(TreasureHuntRules::Format(ThisHunt()));
}

// A hunt drawn by an earlier release can hold a level that the modes now leave out (class 0). Each stage of
// it still to be played is drawn again within its own class, so that it plays as a stage; a cleared one
// stays.
bool RedrawLeftOutStages(Hunt& hunt) {
    const auto table = LevelManager::DifficultyLevelData();
    bool isRedrawn = false;
    for (int index = 0; index < std::ssize(hunt.stages); ++index) {
        ModeLevel& stage = hunt.stages[index];
        const auto row = std::ranges::find(table, stage.levelNumber, &DifficultyLevelData::lv);
        // A level that the table does not list is left alone as well; only a listed class of 0
        // leads to a new draw.
        if (stage.state == ModeState::Done || row == table.end() || row->df != 0) continue;
        const int difficulty = TreasureHuntRules::Difficulty(hunt.pattern, index);
        // Only the number changes, so a stage that was open stays open and a locked one stays
        // locked.
        stage.levelNumber = LevelPool::OfPlayer().Draw(difficulty, hunt.stages, Random::Game()).lv;
        isRedrawn = true;
    }
    return isRedrawn;
}

}  // namespace

bool TreasureHuntHelper::IsValidLevel() {
    return LevelPool::AreModesOpen();
}

void TreasureHuntHelper::Init() {
    // The fresh value reads today's date again for `monday`, which is what lets the week turn
    // here.
    Week() = {};
    // IsClearTreasureHunt loads or draws the hunt on the way. While the mode is locked that call
    // is skipped, so Init draws nothing.
    if (IsValidLevel()) Week().isShowTreasureHunt = !IsClearTreasureHunt();
}

void TreasureHuntHelper::SetTreasureHuntLevels() {
    HuntWeek& week = Week();
    // A clock set back finds the stored week's hunt as it was, until the clock passes that week. A hunt of a
    // week far ahead becomes this week's, with its stages and the chests they paid.
    if (const auto stored = StoredHunt();
        stored && !StoredDates::IsPassed(stored->GetMonday(), week.monday)) {
        week.hunt = *stored;
        const bool isFarAhead = StoredDates::IsFarAhead(stored->GetMonday(), week.monday);
        if (isFarAhead) week.hunt.SetMonday(week.monday);
        // The redraw stands on the left because `||` skips its right side: with the operands
        // swapped, a hunt moved from far ahead would keep its left-out levels.
        if (RedrawLeftOutStages(week.hunt) || isFarAhead) Store();
        // With a clock set back slightly, the stored hunt belongs to a later week than today.
        // Taking over its Monday makes the start and end dates match the hunt being played.
        week.monday = week.hunt.GetMonday();
    } else {
        week.hunt = TreasureHuntRules::NewHunt(week.monday, LevelPool::OfPlayer(), Random::Game());
        week.isNewTreasureHunt = true;
        Store();
    }
}

int TreasureHuntHelper::GetWeeks() {
    return ThisHunt().week;
}

DateTime TreasureHuntHelper::GetTreasureHuntStartDate() {
    // Called for its effect alone: loading can move `monday` to the stored week, so it has to come
    // before the date is read.
    ThisHunt();
    return DateTime::Of(Week().monday);
}

DateTime TreasureHuntHelper::GetTreasureHuntEndDate() {
    ThisHunt();
    return DateTime::Of(Week().monday + Date::kDaysInWeek);
}

bool TreasureHuntHelper::IsOver() {
    // The end is the Monday after, and reaching it exactly already counts as over.
    return DateTime::Now() >= GetTreasureHuntEndDate();
}

bool TreasureHuntHelper::IsShowTreasureHunt() {
    return Week().isShowTreasureHunt;
}

bool TreasureHuntHelper::IsNewTreasureHunt() {
    // A query can draw a hunt while the mode is locked and raise the second flag; the first one
    // keeps it from being announced.
    return Week().isShowTreasureHunt && Week().isNewTreasureHunt;
}

void TreasureHuntHelper::ShownNewTreasureHunt() {
    Week().isNewTreasureHunt = false;
}

const std::vector<ModeLevel>& TreasureHuntHelper::GetTreasureHuntLevels() {
    return ThisHunt().stages;
}

LevelData& TreasureHuntHelper::GetLevel(int index) {
    return *AppState::GetLevel(ThisHunt().stages.at(index).levelNumber);
}

int TreasureHuntHelper::GetDifficultyIndex() {
    return ThisHunt().pattern;
}

int TreasureHuntHelper::GetDifficulty(int index) {
    return TreasureHuntRules::Difficulty(GetDifficultyIndex(), index);
}

std::vector<ItemInfo> TreasureHuntHelper::GetRewardItem(int stageNumber) {
    return TreasureHuntRules::ChestOf(GetDifficultyIndex(), stageNumber);
}

void TreasureHuntHelper::SaveTreasureHuntLevelInfo(int index, ModeState state) {
    UpdateTreasureHuntLevels(index, state);
    // The next stage turns Ready whatever `state` is and whatever it was before. The last stage,
    // index 8, has none after it.
    if (index + 1 < TreasureHuntRules::kStageCount) UpdateTreasureHuntLevels(index + 1, ModeState::Ready);
    Store();
}

void TreasureHuntHelper::UpdateTreasureHuntLevels(int index, ModeState state) {
    ThisHunt().stages.at(index).state = state;
}

bool TreasureHuntHelper::IsClearTreasureHunt() {
    // Looks at the last stage alone, since the stages open one after another.
    return ThisHunt().stages.back().state == ModeState::Done;
}

void TreasureHuntHelper::ChangeTreasureHuntLevel(int index) {
    TreasureHuntRules::SwapStage(ThisHunt(), index, LevelPool::OfPlayer(), Random::Game());
    Store();
}

void TreasureHuntHelper::SaveCheat(int index) {
    // Stages after `index` keep the state they had.
    for (int earlier = 0; earlier < index; ++earlier) UpdateTreasureHuntLevels(earlier, ModeState::Done);
    UpdateTreasureHuntLevels(index, ModeState::Ready);
    Store();
}
