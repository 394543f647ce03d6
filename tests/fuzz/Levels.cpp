// The board trusts whatever the check of a level lets through, so such a level is also built and shot at.

#include "data/levels/DifficultyLevelData.h"
#include "data/levels/LevelValidation.h"
#include "data/levels/PackageData.h"
#include "framework/json/JsonHelper.h"
#include "puzzle/BarePuzzle.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/TestWorld.h"

namespace {

// Aim angles in degrees, tapped one after another on the same board.
constexpr float kAims[] = {90, 60, 135};
// Without this bound, a board that never settles would hang the run. After 100 frames the wait
// gives up and the next tap comes anyway.
constexpr int kLongestWaitFrames = 100;

template <class Record>
std::vector<Record> Read(std::string_view input) {
    // Another exception than JsonError passes through to the caller.
    try {
        return Brindle::JsonHelper::FromJson<Record>(std::string(input)).value_or(std::vector<Record>());
    } catch (const Brindle::JsonError&) {
        return {};
    }
}

void Play(const LevelData& level) {
    TestWorld world;
    PuzzleCtrl& puzzle = CreateBarePuzzle();
    const auto waitForShooter = [&] {
        for (int frame = 0; frame < kLongestWaitFrames && !(puzzle.TakesInput() && puzzle.IsTurnOver());
             ++frame)
            world->Step(World::kLongestFrame);
    };
    puzzle.LoadLevel(level);
    waitForShooter();
    for (const float degrees : kAims) {
        world.Tap(puzzle.stage.AimPoint(degrees));
        waitForShooter();
    }
    world.TakeErrors();
}

}  // namespace

void Fuzz::Levels(std::string_view input) {
    // These two results are dropped, since the reading alone is the test.
    Read<PackageData>(input);
    Read<DifficultyLevelData>(input);
    // IsPlayed looks at the whole input, so the faultless levels of one input are either played
    // together or skipped together.
    for (const LevelData& level : Read<LevelData>(input))
        if (!FindLevelFault(level) && IsPlayed(input)) Play(level);
}
