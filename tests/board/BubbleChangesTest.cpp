/*
 * Starts the routines that change, fly or bounce a bubble on a small board and checks the piece
 * along the way. A test puts a piece, hands its routine to board.Run and then moves simulated time
 * with board.world.Wait, so what is checked before the first Wait has to happen in the routine's
 * first step. The flight and bounce tests also disturb a movement that is under way and check that
 * the piece still ends in a sound place.
 */
#include <gtest/gtest.h>

#include "engine/motion/Animator.h"
#include "framework/pool/BRPool.h"
#include "tests/board/SmallBoard.h"

namespace {

using enum BubbleType;

// A new color may be written at once while the new kind waits for the end. The water balloon's row
// starts from code 2 and reads 5 before any time passes; the paint row still reads 2 then and gets
// its 4 later. Metal under the lock change and Honey under the ink come out with the record they
// went in with.
TEST(Change, EachEndsWithTheNewRecordAndItsLook) {
    const struct {
        BubbleType kind;
        Routine (*change)(Bubble&);
        int codeAtOnce;
        BubbleData after;
        const char* look;
    } cases[] = {
        {Lock,
         [](Bubble& b) { return b.CoChangeLockBubble(0.1f); },
         2,
         {0, 0, 2, Unlock},
         "b_blue b_lock_open"},
        {Unlock,
         [](Bubble& b) { return b.CoChangeLockBubble(0); },
         2,
         {0, 0, 2, Lock},
         "b_blue b_lock_close"},
        {Metal, [](Bubble& b) { return b.CoChangeLockBubble(0); }, 2, {0, 0, 2, Metal}, "b_metal"},
        {ShurikenEnable,
         [](Bubble& b) { return b.CoChangeShurikenBubble(0.3f); },
         2,
         {0, 0, 2, ShurikenDisable},
         "b_shuriken_off"},
        {Shining,
         [](Bubble& b) { return b.CoChangeShiningBubble(0, 0); },
         0,
         {0, 0, 0, Shining},
         "b_red b_shining"},
        {Normal, [](Bubble& b) { return b.CoChangeWaterballoonBubble(0, 5); }, 5, {0, 0, 5, Normal}, "b_sky"},
        {Normal,
         [](Bubble& b) {
             return b.CoChangePaintBubble(0, {2, 4});
         },
         2,
         {0, 0, 4, Normal},
         "b_pink"},
        {Normal, [](Bubble& b) { return b.CoChangeInk(0); }, 2, {0, 0, 2, Ink}, "b_blue b_ink"},
        {Honey, [](Bubble& b) { return b.CoChangeInk(0); }, 2, {0, 0, 2, Honey}, "b_honey"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.look);
        SmallBoard board;
        Bubble& piece = board.Put({0, 0, 2, test.kind});
        board.Run(test.change(piece));
        // The kind must still be the old one here, so code that reads the record during the change
        // sees the old kind.
        EXPECT_EQ(piece.bubbleInfo, (BubbleData{0, 0, test.codeAtOnce, test.kind}));
        board.world.Wait(0.8f);
        EXPECT_EQ(piece.bubbleInfo, test.after);
        EXPECT_EQ(board.Look(piece), test.look);
    }
}

// The look is turned by 90 minus the code, so 120 gives -30 degrees. The piece starts with 3,
// which is none of the four directions; the first change takes it to 0, and after 180 the round
// begins again.
TEST(Change, ARotationFirecrackerGoesRoundItsDirections) {
    SmallBoard board;
    Bubble& piece = board.Put({0, 0, 3, RotationFirecracker});
    for (const auto& [direction, degrees] : {std::pair{0, 90}, {60, 30}, {120, -30}, {180, -90}, {0, 90}}) {
        board.Run(piece.CoChangeRotationFirecracker(0));
        EXPECT_EQ(piece.bubbleInfo.c, direction);
        board.world.Wait(0.5f);
        EXPECT_EQ(piece.animator->Owner().Rotation(), degrees);
    }
}

// The code counts down and wraps, from 2 to 1, 0 and 2 again, and the extra object is active at 1
// alone.
TEST(Change, ACyclingWhiteHoleIsOpenInItsMiddlePhaseOnly) {
    SmallBoard board;
    Bubble& piece = board.Put({0, 0, 2, Whitehole2});
    EXPECT_FALSE(piece.etc->IsActiveSelf());
    for (const int phase : {1, 0, 2}) {
        board.Run(piece.CoChangeWhitehole2(0));
        board.world.Frames(2);
        EXPECT_EQ(piece.bubbleInfo.c, phase);
        EXPECT_EQ(piece.etc->IsActiveSelf(), phase == 1);
    }
}

// Each row alters the target after the flight has begun, so the routine must look at the target
// again when it lands. A moved target keeps its new cell: the honey record names (1,0), but the
// result is (2,0).
TEST(Flight, HoneyTakesOnlyABubbleThatStillRestsOnTheBoard) {
    const struct {
        const char* meanwhile;
        void (*happen)(SmallBoard&, Bubble&);
        BubbleData after;
    } cases[] = {
        {"nothing", [](SmallBoard&, Bubble&) {}, {1, 0, 0, Honey}},
        {"a spinner moves it",
         [](SmallBoard& board, Bubble& b) {
             board.grid.Set({2, 0}, b, true);
         },
         {2, 0, 0, Honey}},
        {"it pops", [](SmallBoard& board, Bubble& b) { board.grid.Remove(b); }, {1, 0, 3, Normal}},
        {"it is cut loose", [](SmallBoard&, Bubble& b) { b.state = BubbleState::Drop; }, {1, 0, 3, Normal}},
        {"its piece is used again",
         [](SmallBoard& board, Bubble& b) {
             // The expectation reads the old reference, so this row relies on the pool handing the
             // same piece to the Put below.
             Brindle::BRPool::Abandon(b);
             board.world.Frames();
             board.Put({1, 0, 4});
         },
         {1, 0, 4, Normal}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.meanwhile);
        SmallBoard board{". 3"};
        Bubble& target = *board.grid.Get(1, 0);
        Bubble& flyer = Bubble::Take(board.grid.Owner());
        int landings = 0;
        board.Run(flyer.CoPropagateHoney(target, {1, 0, 0, Honey}, [&](Bubble&) { ++landings; }));
        test.happen(board, target);
        board.world.Wait(0.6f);
        EXPECT_EQ(landings, 0);
        EXPECT_EQ(board.Look(flyer), "b_honey");
        board.world.Wait(0.2f);
        // The landing is reported once in every row, even where the honey does not take hold.
        EXPECT_EQ(landings, 1);
        EXPECT_EQ(target.bubbleInfo, test.after);
    }
}

// With a delay of 0.2 the dust lands between 0.6 and 0.8 seconds, and the bubble's own color stays
// visible beneath it.
TEST(Flight, SpaceDustCoversItsTargetAfterTheTargetsOwnDelay) {
    SmallBoard board{"3"};
    Bubble& target = *board.grid.Get(0, 0);
    board.Run(Bubble::Take(board.grid.Owner()).CoFlySpaceDust(0.2f, target, {0, 0, 3, SpaceDust}, {}));
    board.world.Wait(0.6f);
    EXPECT_EQ(board.Look(target), "b_orange");
    board.world.Wait(0.2f);
    EXPECT_EQ(board.Look(target), "b_orange spacedust");
}

TEST(Bounce, GoesOutAndBackAndNeverStrandsABubbleThatWasOnItsWay) {
    SmallBoard board;
    Bubble& piece = board.Put({5, 0});
    piece.Bounce({1, 0}, 0.1f, 2);
    board.world.Wait(0.2f);
    EXPECT_NEAR(piece.Owner().LocalPosition().x, 0.1f, 0.02f);
    // The second bounce starts while the piece is about 0.1 off its place. It must still end at
    // zero and not take that offset for its home.
    piece.Bounce({0, 1}, 0.1f, 2);
    board.world.Wait(0.6f);
    EXPECT_EQ(piece.Owner().LocalPosition(), Vec3(0));

    // The bounce interrupts the flight at two different moments. Position and scale both have to
    // reach their final values, or the piece would stay small or hang between cells.
    for (const float flown : {0.1f, 0.25f}) {
        piece.Owner().SetLocalPosition({3, -3, -1});
        piece.Owner().SetScale(0);
        board.Run(piece.CoFlyBubble());
        board.world.Wait(flown);
        piece.Bounce({1, 0}, 0.1f, 1);
        board.world.Wait(1);
        EXPECT_EQ(piece.Owner().LocalPosition(), Vec3(0));
        EXPECT_EQ(piece.Owner().Scale(), Vec2(1.03f));
    }
}

}  // namespace
