/*
 * Runs a level with the bot, frame by frame, and records how it went. Callbacks registered once in
 * the constructor fill in the win, the stars and the moves spent, while Run resets the outcome,
 * counts the moves needed and reads the score at the end. The callbacks hold this object's
 * address, so it must stay where it was built.
 */
#include "tools/levels/play/Playtest.h"

#include <fmt/core.h>

#include <stdexcept>

#include "board/kinds/BubbleScore.h"
#include "data/AppState.h"
#include "engine/storage/MemoryFiles.h"
#include "puzzle/BarePuzzle.h"
#include "tools/bot/Bot.h"
#include "tools/levels/plan/Progress.h"

namespace {

// A play that needs more than the highest limit is lost anyway. The margin keeps a second ball at hand.
constexpr int kSpareMoves = Progress::kMostMoves + 2;
constexpr double kLongestTurnSeconds = 60;

}  // namespace

// With 17 moves spent, a limit of 20 adds the bonus for balls 1, 2 and 3. A limit at or below the
// moves spent adds nothing.
int Outcome::ScoreWithin(int moveLimit) const {
    int total = score;
    for (int ball = 1; ball <= moveLimit - movesSpent; ++ball) total += BubbleScore::BonusScore(ball);
    return total;
}

Playtest::Playtest(std::uint64_t seed, float frameSeconds)
    : host({.seed = seed, .hasPicture = false, .files = std::make_shared<MemoryFiles>()}),
      puzzle(CreateBarePuzzle()),
      botSeeds(~seed),
      frameSeconds(frameSeconds) {
    puzzle.onClearAnimation.Add([this] {
        // The moves spent are worked out from those remaining, so they are read before the count
        // is set to zero.
        outcome.movesSpent = MovesSpent();
        if (skipsBonus) puzzle.remainCount = 0;
    });
    puzzle.onPuzzleClear.Add([this](const ScoreInfo& score) {
        outcome.isWon = true;
        outcome.stars = score.star;
    });
}

Outcome Playtest::Play(const LevelData& level) {
    skipsBonus = false;
    return Run(level);
}

Outcome Playtest::PlayUnlimited(LevelData level) {
    level.boardCondition.moveCount = kSpareMoves;
    skipsBonus = true;
    return Run(level);
}

Outcome Playtest::Run(const LevelData& level) {
    outcome = {};
    puzzle.LoadLevel(level);
    Bot bot(puzzle, botSeeds.Next());

    double turnSeconds = 0;
    while (!HasEnded() && turnSeconds < kLongestTurnSeconds) {
        const int shots = puzzle.MoveCount();
        // Read before the step, because the shot changes it. A shot after 4 spent moves needs a
        // limit of 5, or 6 with a swap. The maximum is kept because moves won back later do not
        // help an earlier shot.
        const int spentBefore = MovesSpent();
        bot.Step();
        host.GetWorld().Step(frameSeconds);
        turnSeconds += frameSeconds;
        if (puzzle.MoveCount() == shots) continue;
        turnSeconds = 0;
        // The last move has no second ball, so a swap needs one more in hand.
        outcome.leastMoves = std::max(outcome.leastMoves, spentBefore + 1 + bot.DidSwap());
    }
    // If the play has not ended here, the clock ran out: it counts game time since the last shot,
    // not the whole play.
    ThrowIfFaulty(!HasEnded());
    outcome.score = puzzle.scoreInfo.score;
    return outcome;
}

// The last shot's falls can outlast a short bonus, and they score.
bool Playtest::HasEnded() const {
    return puzzle.State() == GAMESTATE::OVER || (outcome.isWon && puzzle.IsTurnOver());
}

int Playtest::MovesSpent() const {
    return puzzle.currentLevel.boardCondition.moveCount - puzzle.RemainCount();
}

void Playtest::ThrowIfFaulty(bool isHung) const {
    const auto fault = [&](std::string_view what) {
        return std::runtime_error(
            fmt::format("level {}, shot {}: {}", puzzle.currentLevel.levelNumber, puzzle.MoveCount(), what));
    };
    // A logged error is reported ahead of a hang, since it says more about the cause.
    if (const std::vector<std::string> errors = host.Errors(); !errors.empty()) throw fault(errors.front());
    if (AppState::Get().flurryHelper.BugCount() > 0) throw fault("the game reported a bug");
    if (isHung) throw fault("the game hangs");
}
