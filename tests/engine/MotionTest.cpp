/*
 * Checks when routines go on, stop or fail, and how tweens and sequences move an object over time.
 * Actor's routines note the current frame number, and the fixture gives each test a fresh world
 * with one actor in it. A second of TestWorld has 60 frames, so the expected frame numbers are the
 * waits in seconds times 60.
 */
#include <gmock/gmock.h>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Notes the frames in which its routines get somewhere.
class Actor : public Component {
public:
    Routine CoNoteAfter(float seconds) {
        co_await Seconds(seconds);
        Note();
    }
    Routine CoAround(Routine inner) {
        Note();
        co_await inner;
        Note();
    }
    Routine CoHideItself() {
        Owner().SetActive(false);
        Note();
        co_await NextFrame();
        Note();
    }
    Routine CoThrow() {
        co_await NextFrame();
        throw std::runtime_error("out of bubbles");
    }
    Routine CoAwait(Tween tween) {
        co_await tween;
        Note();
    }
    void Note() { frames.push_back(static_cast<int>(World::Frame())); }

    std::vector<int> frames;
};

struct Motion : testing::Test {
    // Declared first, so that it exists before the object and the actor are created in it.
    TestWorld world;
    Object& object = Object::Create("actor");
    Actor& actor = object.Add<Actor>();
};

TEST_F(Motion, ARoutineStartsAtOnceAndGoesOnInTheFrameInWhichItsCalleeEnds) {
    actor.StartRoutine(actor.CoAround(actor.CoNoteAfter(0.5f)));
    world.Wait(1);
    // The outer routine notes 0 at once, the inner one 30 after half a second, and the outer one
    // goes on in that same frame rather than in 31.
    EXPECT_THAT(actor.frames, ElementsAre(0, 30, 30));
}

TEST_F(Motion, ARoutineThatHidesItsObjectRunsToItsNextWaitAndNoFurther) {
    actor.StartRoutine(actor.CoHideItself());
    // Showing the object again does not revive the routine, so the note after its wait never
    // comes.
    object.SetActive(true);
    world.Frames(3);
    EXPECT_THAT(actor.frames, ElementsAre(0));
}

TEST_F(Motion, RoutinesAreStoppedByName) {
    actor.StartRoutine(actor.CoNoteAfter(0.1f), "early");
    const RoutineId late = actor.StartRoutine(actor.CoNoteAfter(0.2f), "late");
    actor.StopRoutine("early");
    EXPECT_TRUE(late.IsRunning());
    world.Wait(1);
    EXPECT_FALSE(late.IsRunning());
    EXPECT_THAT(actor.frames, ElementsAre(12));
}

TEST_F(Motion, AnExceptionEndsOnlyItsOwnRoutine) {
    actor.StartRoutine(actor.CoAround(actor.CoThrow()));
    actor.StartRoutine(actor.CoNoteAfter(0.1f));
    world.Wait(1);
    // The exception passes through the waiting outer routine and ends it as well, so its second
    // note is missing. The other routine notes frame 6 undisturbed.
    EXPECT_THAT(actor.frames, ElementsAre(0, 6));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("out of bubbles")));
}

TEST_F(Motion, APooledObjectsRoutineNeverTouchesItsNextUse) {
    Actor& piece = Object::Create("piece").Add<Actor>();
    actor.StartRoutine(actor.CoAround(piece.CoNoteAfter(0.5f)));
    actor.StartRoutine(piece.CoNoteAfter(0.5f));
    world.Frames(5);
    // Both waits were started by the actor but would note into the piece. They must not do so once
    // its use is over, yet the outer routine still goes on at frame 30.
    piece.Owner().EndUse();
    world.Wait(1);
    EXPECT_THAT(piece.frames, ElementsAre());
    EXPECT_THAT(actor.frames, ElementsAre(0, 30));
}

TEST_F(Motion, ALongStallCountsAsATenthOfASecond) {
    world->Step(30);
    EXPECT_FLOAT_EQ(World::Time(), 0.1f);
}

TEST_F(Motion, ATweenEasesOutFromWhereItsTargetStandsWhenItBegins) {
    const Tween tween = Tween::LocalMoveX(object, 20, 1).SetDelay(0.5f).OnComplete([&] { actor.Note(); });
    actor.StartRoutine(actor.CoAwait(tween));
    world.Frames(10);
    object.SetLocalPosition({10, 3, 0});
    world.Frames(50);
    // The delay takes 30 frames, and x is read only then, as 10. At frame 60 the tween is halfway:
    // 10 + 10 * (1 - 0.5 * 0.5) = 17.5.
    EXPECT_NEAR(object.LocalPosition().x, 17.5f, 1e-3f);
    world.Wait(1);
    EXPECT_EQ(object.LocalPosition(), Vec3(20, 3, 0));
    // The callback runs as the tween ends, the awaiting routine one frame later.
    EXPECT_THAT(actor.frames, ElementsAre(90, 91));
}

TEST_F(Motion, ATweenDiesSilentlyWithItsTargetsUse) {
    const std::function<void(Object&)> endings[] = {&Object::EndUse, &Object::Destroy, Tween::KillAll};
    for (const auto& end : endings) {
        Object& target = Object::Create("target");
        const Tween tween = Tween::Scale(target, 2, 0.1f).OnComplete([] { ADD_FAILURE(); });
        end(target);
        EXPECT_FALSE(tween.IsPlaying());
        // Outlasts the tween's 0.1 seconds, so one that was still alive would reach the failing
        // callback.
        world.Wait(0.2f);
    }
}

TEST_F(Motion, AYoyoEndsWhereItBegan) {
    Tween::Rotate(object, 90, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    world.Wait(0.75f);
    // One way takes 0.5 seconds, so after 0.75 it is halfway back from 90.
    EXPECT_NEAR(object.Rotation(), 45, 0.01f);
    world.Wait(1);
    EXPECT_EQ(object.Rotation(), 0);
}

TEST_F(Motion, ALoopingSequenceRepeatsEveryStep) {
    Sequence(object)
        .AppendCallback([&] { actor.Note(); })
        .Append(Tween::LocalMoveX(object, 4, 0.2f))
        .Append(Tween::LocalMoveX(object, 8, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.11f)
        .AppendCallback([&] { actor.Note(); })
        .SetLoops(2);
    world.Frames(49);
    // A round takes 0.51 seconds, or 30.6 frames, and the rest of a frame carries over into the
    // next round. Frame 49 is 0.307 seconds into the second one, 0.107 into its second move: 4 + 4
    // * 0.107 / 0.2 = 6.13.
    EXPECT_NEAR(object.LocalPosition().x, 6.13f, 0.01f);
    world.Wait(1);
    EXPECT_EQ(object.LocalPosition().x, 8);
    EXPECT_THAT(actor.frames, ElementsAre(1, 31, 31, 62));
}

TEST_F(Motion, APathIsWalkedAtEvenSpeed) {
    Tween::Path(object, {{1, 0, 0}, {1, 3, 0}}, 1, false).SetEase(Ease::Linear);
    world.Wait(0.5f);
    // The path is 1 + 3 = 4 units long, so half the time covers 2: one to the corner and one up.
    EXPECT_LT(glm::distance(object.Position(), Vec3(1, 1, 0)), 1e-3f);
}

TEST(Ease, NoneJumps) {
    // Reaches only the eases numbered from 0 to OutElastic; one placed after it would go
    // unchecked. A change of 0.02 in a step of 0.001 allows a slope of 20.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease)
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Evaluate(Ease(ease), t), Evaluate(Ease(ease), t + 0.001f), 0.02f)
                << ease << " at " << t;
}

}  // namespace
