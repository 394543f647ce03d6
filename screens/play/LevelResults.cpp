/*
 * Stores how a level ended and reports it to the weekly quests and to analytics. LevelFlow calls
 * RecordClear first and hands its answer on: it decides whether ReportFirstClear runs and which
 * quest CountForWeeklyQuests feeds. RecordFail stands apart and only raises the level's fail
 * count.
 */
#include "screens/play/LevelResults.h"

#include "data/AppState.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "framework/native/NativeInterface.h"
#include "progression/modes/TimeAttackHelper.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/LastClearedLevel.h"
#include "screens/play/PlaySession.h"

using Brindle::NativeInterface;
using std::to_string;

namespace {

// The part shared by the analytics event and the test play log. With unlimited moves the remaining
// count says nothing, so "UM" takes its place.
EventParameters DescribePlay(const PuzzleCtrl& puzzle, const ScoreInfo& scoreInfo) {
    return {{"RemainCount", puzzle.isUnlimitedMoves ? "UM" : to_string(puzzle.remainCount)},
            {"MoveCount", to_string(puzzle.moveCount)},
            {"Score", to_string(scoreInfo.score)},
            {"Star", to_string(scoreInfo.star)}};
}

// Marks the stage as done and feeds the hunt's own quest. The stars and best score of the level
// behind the stage are not updated here.
void RecordHuntClear(const PlaySession& session) {
    TreasureHuntHelper::SaveTreasureHuntLevelInfo(session.treasureHuntIndex, ModeState::Done);
    WeeklyQuestManager::CollectTreasureHuntQuest(session.StageNumber());
    AppState::Get().flurryHelper.LogReleaseEvent(
        "TreasureHuntLevel", {{"Weeks", to_string(TreasureHuntHelper::GetWeeks())},
                              {"DifficultyIndex", to_string(TreasureHuntHelper::GetDifficultyIndex())},
                              {"ADID", NativeInterface::AdvertiserIdentifier()},
                              {"TreasureHuntLevel", to_string(session.StageNumber())},
                              {"Level", to_string(session.LevelNumber())},
                              {"TreasureHuntReward", UserData::TreasureHuntReward()}});
}

bool RecordLevelClear(LevelData& level, const ScoreInfo& scoreInfo) {
    // Must be read before the stars are stored, because a level with a star counts as cleared and
    // the answer would then always be false.
    const bool isFirstClear = !level.IsCleared();
    // Stars and score are kept as separate bests. After 3 stars with 12000 points, a replay with 2
    // stars and 15000 points leaves 3 stars and 15000.
    level.SetStarCount(std::max(level.StarCount(), scoreInfo.star));
    level.SetBestScore(std::max(level.BestScore(), scoreInfo.score));
    AppState::SaveLevel();
    LastClearedLevel::RaiseTo(level.levelNumber);
    return isFirstClear;
}

}  // namespace

bool LevelResults::RecordClear(const PlaySession& session, const ScoreInfo& scoreInfo) {
    if (session.isTreasureHunt)
        RecordHuntClear(session);
    else if (session.isTimeAttack)
        TimeAttackHelper::SaveTimeAttackLevelInfo(session.timeAttackIndex, ModeState::Ready);
    else
        return RecordLevelClear(*session.currentLevel, scoreInfo);
    // Hunt and time attack clears are never first clears, even on a level that the player has not
    // cleared in the catalogue. They therefore send no "Level" event.
    return false;
}

// The session is const, but the level it points to is not, so the new count is visible to whoever
// else holds that level.
void LevelResults::RecordFail(const PlaySession& session) {
    session.currentLevel->SetFailCount(session.currentLevel->FailCount() + 1);
}

// One clear feeds at most one of the two quests. A first clear goes to kNewLevels if that quest is
// available and otherwise falls through to kLevels, like a replay or a time attack run. A hunt
// clear matches neither branch, since RecordHuntClear has already counted it.
void LevelResults::CountForWeeklyQuests(const PlaySession& session, bool isFirstClear) {
    if (isFirstClear && WeeklyQuestManager::IsAvailableQuest(WeeklyQuestIndex::kNewLevels))
        WeeklyQuestManager::Collect(WeeklyQuestIndex::kNewLevels, 1, true);
    else if (!session.isTreasureHunt && WeeklyQuestManager::IsAvailableQuest(WeeklyQuestIndex::kLevels))
        WeeklyQuestManager::Collect(WeeklyQuestIndex::kLevels, 1, true);
}

// Takes the level from the puzzle and not from the session, so it has to run before the next level
// is loaded into the puzzle.
void LevelResults::ReportFirstClear(const PuzzleCtrl& puzzle, const ScoreInfo& scoreInfo, float playTime) {
    AppState& app = AppState::Get();
    EventParameters parameters = DescribePlay(puzzle, scoreInfo);
    parameters.insert(parameters.end(), {{"FailCount", to_string(puzzle.currentLevel.FailCount())},
                                         {"PlayTime", fmt::format("{}", playTime)},
                                         {"ADID", NativeInterface::AdvertiserIdentifier()},
                                         {"Level", to_string(puzzle.currentLevel.levelNumber)},
                                         {"DataSet", app.dataSet},
                                         {"InstallVersion", app.installVersion}});
    app.flurryHelper.LogReleaseEvent("Level", parameters);
}

// Writes to the log only; a test play sends no analytics event.
void LevelResults::LogTestPlay(const PuzzleCtrl& puzzle) {
    Log::Info("LogEvent :  {}",
              FlurryHelper::ConvertDictionaryToString(DescribePlay(puzzle, puzzle.scoreInfo)));
}
