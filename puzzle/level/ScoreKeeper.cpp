/*
 * Keeps points and stars in the puzzle's shared score info and passes them to the text and the
 * progress display, each of which may be absent.
 */
#include "puzzle/level/ScoreKeeper.h"

#include "engine/ui/Label.h"
#include "framework/TextMeshEx.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/hud/BubbleProgress.h"

void ScoreKeeper::Reset() const {
    ShowScore();
    if (puzzle.scoreProgress) puzzle.scoreProgress->Init(puzzle.currentLevel.boardCondition.starScore);
}

void ScoreKeeper::Add(int points) const {
    ScoreInfo& info = puzzle.scoreInfo;
    info.score += points;
    const std::vector<int>& starScores = puzzle.currentLevel.boardCondition.starScore;
    // Starting from the stars already held means that they are never taken back. Thresholds of
    // 100, 200 and 300 and a score of 250 lift star from 0 to 1 and then 2.
    for (int i = info.star; i < std::min<int>(starScores.size(), LevelData::kMaxStars); ++i)
        if (info.score >= starScores[i]) info.star = i + 1;

    ShowScore();
    if (puzzle.scoreProgress) puzzle.scoreProgress->SetProgress(info);
}

void ScoreKeeper::GiveAllStars() const {
    puzzle.scoreInfo.star = LevelData::kMaxStars;
    if (puzzle.scoreProgress) puzzle.scoreProgress->SetUnlimitedMoves();
}

void ScoreKeeper::ShowScore() const {
    if (puzzle.scoreText)
        puzzle.scoreText->SetText(Brindle::TextMeshEx::FormatNumber(puzzle.scoreInfo.score));
}
