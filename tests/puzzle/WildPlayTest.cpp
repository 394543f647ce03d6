// Boards of every kind at once, played to their end by the bot, and by an impatient player who shoots
// anywhere as soon as that is allowed.

#include <gtest/gtest.h>

#include "data/AppState.h"
#include "data/levels/BigBlocks.h"
#include "data/levels/LevelGrid.h"
#include "engine/core/Random.h"
#include "tests/puzzle/support/Level.h"
#include "tools/bot/Bot.h"

namespace {

// Ten minutes of play at the 60 frames a second that the test world steps.
constexpr int kMostFrames = 10 * 60 * 60;

// A child cell makes sense only beside its anchor, so a drawn Child becomes Normal, and
// RandomBoard adds children itself through ChildrenOf. Items of time attack become Normal too.
BubbleData RandomRecord(int x, int y, Random& random) {
    BubbleType type = random.Chance(0.4f) ? random.Pick(AllBubbleTypes()).type : BubbleType::Normal;
    if (type == BubbleType::Child || IsTimeAttackItemBubble(type)) type = BubbleType::Normal;
    return {x, y, random.Range(0, IsColorType(type) ? 3 : 2), type};
}

std::vector<BubbleData> RandomBoard(Random& random) {
    std::vector<BubbleData> board;
    // It looks at the board as filled so far. One cell that is taken or outside the grid drops the
    // whole piece, so a big block is never placed in part, and gaps stay where pieces did not fit.
    const auto isFree = [&](const BubbleData& cell) {
        const auto isThere = [&](const BubbleData& other) { return other.x == cell.x && other.y == cell.y; };
        return LevelGrid::Contains(cell.x, cell.y) && std::ranges::none_of(board, isThere);
    };
    const int lines = random.Range(3, 18);
    for (int cell = 0; cell < lines * LevelGrid::kColumns; ++cell) {
        const BubbleData anchor =
            RandomRecord(cell % LevelGrid::kColumns, cell / LevelGrid::kColumns, random);
        std::vector<BubbleData> piece = ChildrenOf(anchor);
        piece.push_back(anchor);
        if (std::ranges::all_of(piece, isFree)) board.insert(board.end(), piece.begin(), piece.end());
    }
    return board;
}

void MakeAMove(Level& level, Random& random) {
    constexpr BubbleType kBoosters[] = {BubbleType::Bomb, BubbleType::Rainbow, BubbleType::LineBurster,
                                        BubbleType::Firecracker};
    // Only the default case shoots. The others leave the turn open, and the caller's loop comes
    // back for another move once input is taken again.
    switch (random.Range(0, 10)) {
        case 0: level->ArmBooster(random.Pick(kBoosters), true); break;
        case 1: level->ItemCancel(true); break;
        case 2: level->BallChange(); break;
        default: level.FireAt(random.Range(10.0f, 170.0f));
    }
}

enum class Player { Impatient, Bot };

// Answers all that the game's course shows in.
std::string PlayToTheEnd(Player player, int seed, bool hasPicture) {
    Level level{"R",
                {.moves = 30, .world = {.seed = static_cast<std::uint64_t>(seed), .hasPicture = hasPicture}}};
    // One seed drives the world, the board, the moves and the bot, so a failing game can be played
    // again from its number.
    Random random(seed);
    LevelData data = level->currentLevel;
    data.bubbles = RandomBoard(random);
    // The seed also picks the mode: 3 gives a plain level, 4 a treasure hunt at stage 4, and 5 a
    // time attack of 40 seconds.
    level->LoadLevel(data, seed % 3 == 1, 4, seed % 3 == 2, 40);

    const auto hasEnded = [&] { return !level.Events("End").empty(); };
    if (player == Player::Bot) {
        Bot bot(level.puzzle, seed);
        for (int frame = 0; !hasEnded(); ++frame) {
            if (frame > kMostFrames) throw std::runtime_error("The bot hangs at " + level.Board());
            bot.Step();
            level.world.Frames();
        }
    }
    // After the bot's game this loop is passed over, since the level has ended by then.
    while (!hasEnded()) {
        // The wait also stops at the level's end, so the end is checked again before a move. A
        // shot after it would wait for input that may not come.
        level.WaitUntil([&] { return level->TakesInput() || hasEnded(); });
        if (!hasEnded()) MakeAMove(level, random);
    }
    level.world.Wait(4);
    // The clock can end a level before its loose bubbles have been let go.
    if (level->isTimeAttack) level->Abandon();

    EXPECT_EQ(AppState::Get().flurryHelper.BugCount(), 0);
    EXPECT_EQ(level.StrayCount(), 0);
    for (const Bubble* bubble : level->Grid().GetRemainBubbles()) {
        EXPECT_TRUE(bubble->IsResting()) << bubble->Cell().ToString();
        const Vec2 off = bubble->Owner().LocalPosition() - Coordinate::PuzzleToWorld(bubble->Cell());
        EXPECT_LT(glm::length(off), 0.01f) << bubble->Cell().ToString();
    }
    // The events are in the order they came, so two games compare equal only if they also ran
    // alike, not just ended alike.
    return level.Events() + level.Board() + std::to_string(level.Score());
}

TEST(WildPlay, EndsWithEveryPieceInItsPlaceAndAlikeWithAndWithoutAPicture) {
    for (int seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        for (const Player player : {Player::Impatient, Player::Bot}) {
            const std::string seen = PlayToTheEnd(player, seed, true);
            // The two games differ only in `hasPicture`, so a mismatch means that the picture has
            // changed the play.
            ASSERT_EQ(PlayToTheEnd(player, seed, false), seen);
        }
    }
}

}  // namespace
