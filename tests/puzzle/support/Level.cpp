/*
 * Sets up a puzzle in a test world, plays it through pointer input and keeps its events as lines
 * of text. A shot waits for input, puts the wanted ball in the shooter, searches for an angle by
 * tracing, and then presses and releases at that aim. Every wait steps the world frame by frame
 * until the puzzle's state or the recorded events meet a condition, so the tests run on the
 * world's time.
 */
#include "tests/puzzle/support/Level.h"

#include <fmt/core.h>

#include <stdexcept>

#include "puzzle/BarePuzzle.h"
#include "tests/puzzle/support/BoardText.h"

// Members are made in the order they are declared, so the world is there before the puzzle is
// created in it.
Level::Level(std::string_view board, const Options& options)
    : world(options.world), puzzle(CreateBarePuzzle()) {
    RecordEvents();
    const LevelData level{
        .levelNumber = options.number,
        .bubbles = BoardText::Parse(board),
        .boardCondition = {options.colors, options.startColors, options.starScores, options.moves}};
    puzzle.isUnlockFirecracker = true;
    // Whether an option is set chooses the mode. The 0 only fills the parameter when it is not.
    puzzle.LoadLevel(level, options.treasureHuntStage.has_value(), options.treasureHuntStage.value_or(0),
                     options.timeAttackSeconds.has_value(), options.timeAttackSeconds.value_or(0));
    WaitForInput();
    // What loading itself raised is dropped, so a test sees only events from its own play.
    events.clear();
}

void Level::RecordEvents() {
    // The argument types are deduced from each event, and every argument is added after a space,
    // as in "Praise 3". The name is captured by value because the handler outlives this call.
    const auto record = [this]<class... Args>(Event<Args...>& event, std::string name) {
        event.Add([this, name](Args... args) {
            std::string text = name;
            ((text += fmt::format(" {}", args)), ...);
            events.push_back(text);
        });
    };
    record(puzzle.onClearAnimation, "ClearAnimation");
    record(puzzle.onClearRemainCount, "Bonus");
    record(puzzle.onRemainCount, "Moves");
    record(puzzle.onRemainPlusMinusEffect, "MovesChanged");
    record(puzzle.onPraise, "Praise");
    record(puzzle.onShowTutorial, "Hint");
    record(puzzle.onShowItemTutorial, "Hint");
    record(puzzle.onUseItem, "Used");
    record(puzzle.onBoosterFirecracker, "Charged");
    puzzle.onPuzzleClear.Add([this](const ScoreInfo&) { events.emplace_back("End clear"); });
    puzzle.onPuzzleFail.Add([this](const ScoreInfo&) { events.emplace_back("End fail"); });
}

std::string Level::Board() const {
    return BoardText::Of(puzzle.Grid());
}

Bubble& Level::At(Point cell) const {
    return *Lease<Bubble>(puzzle.Grid().Get(cell));
}

std::string Level::Events(std::string_view prefix) const {
    std::string text;
    // The match is on the start of the text, so "Moves" also finds "MovesChanged", and an empty
    // prefix finds everything.
    for (const std::string& event : events)
        if (event.starts_with(prefix)) text += (text.empty() ? "" : ", ") + event;
    return text;
}

int Level::StrayCount() const {
    return std::ranges::count_if(puzzle.Owner().GetAllBelow<Bubble>(true), [&](const Bubble* bubble) {
        const bool isBall =
            bubble->Owner().Parent() == puzzle.stage.shooterBoard && bubble->Owner().Name() == "shooter";
        return bubble->IsOccupied() && !isBall && !puzzle.Grid().Holds(*bubble);
    });
}

void Level::Fire(std::string_view ball, Point cell) {
    WaitForInput();
    // Only the first cell of the text is used, and `at` throws if there is none. A normal ball
    // overwrites the one in the shooter, while any other kind is armed as a booster.
    const BubbleData data = BoardText::Parse(ball).at(0);
    if (data.t == BubbleType::Normal)
        const_cast<Bubble*>(puzzle.CurrentBall())->SetData(data);
    else
        Arm(data.t);
    FireAt(AngleTo(cell));
}

void Level::Land(std::string_view ball, Point cell) {
    Fire(ball, cell);
    FinishTurn();
}

void Level::FireAt(float degrees) {
    WaitForInput();
    // Press and Release each step a frame of their own, so the aim is seen before the shot, and
    // three frames pass in all.
    world.Press(puzzle.stage.AimPoint(degrees));
    world.Release();
    world.Frames();
}

void Level::Arm(BubbleType booster) {
    WaitForInput();
    puzzle.ArmBooster(booster, true);
    WaitForInput();
}

// The steepest angle that leads there with some room to either side.
float Level::AngleTo(Point cell) const {
    constexpr float kStep = 0.1f;
    // It leans out from straight up, trying 95 and then 85 degrees at a lean of 5. The traces a
    // step to either side must reach the same cell, so a tiny error in the angle does not change
    // where the ball lands.
    for (float lean = 0; lean < 80; lean += kStep) {
        for (const float angle : {90 + lean, 90 - lean})
            if (puzzle.TraceShot(angle - kStep) == cell && puzzle.TraceShot(angle) == cell &&
                puzzle.TraceShot(angle + kStep) == cell)
                return angle;
    }
    throw std::runtime_error(fmt::format("No shot lands in {} of {}", cell.ToString(), Board()));
}

void Level::WaitUntil(const std::function<bool()>& condition) {
    // The minute is counted in the world's time, so a slow machine does not fail the test.
    const double limit = World::Time() + 60;
    while (!condition()) {
        if (World::Time() > limit) throw std::runtime_error("The level hangs at " + Board());
        world.Frames();
    }
}

void Level::WaitForInput() {
    WaitUntil([&] { return puzzle.TakesInput(); });
}

void Level::WaitForMatch() {
    WaitUntil([&] { return puzzle.ballChangeState == BallChangeState::Change; });
}

// The last of a turn's show, a cover's points or a prize's flight, ends within a second of its phases.
void Level::FinishTurn() {
    WaitUntil([&] { return puzzle.IsTurnOver(); });
    world.Wait(1);
}

void Level::WaitFor(std::string_view event) {
    // An event that is already recorded ends the wait at once. To wait for the next of its kind,
    // clear `events` first.
    WaitUntil([&] { return !Events(event).empty(); });
}
