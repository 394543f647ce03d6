#pragma once

class PuzzleCtrl;
struct PlaySession;
struct ScoreInfo;

// The bookkeeping at a level's end: the player's records, the weekly quests and the analytics events.
namespace LevelResults {

// Stores the clear where the mode keeps it. Answers whether a level of the catalogue was cleared for the
// first time.
bool RecordClear(const PlaySession& session, const ScoreInfo& scoreInfo);
void RecordFail(const PlaySession& session);
void CountForWeeklyQuests(const PlaySession& session, bool isFirstClear);

void ReportFirstClear(const PuzzleCtrl& puzzle, const ScoreInfo& scoreInfo, float playTime);
// Tells the designer how a test play went.
void LogTestPlay(const PuzzleCtrl& puzzle);

}  // namespace LevelResults
