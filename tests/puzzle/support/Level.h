#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/BubbleGrid.h"
#include "puzzle/PuzzleCtrl.h"
#include "tests/support/TestWorld.h"

// A level in a world of its own, made from a `BoardText` and played by touch.
class Level {
public:
    using Point = Brindle::Point;

    struct Options {
        int moves = 20;
        int number = 100;
        std::vector<int> colors{0, 1, 2};
        std::vector<int> startColors;
        std::vector<int> starScores{1000, 2000, 3000};
        std::optional<int> treasureHuntStage;
        std::optional<float> timeAttackSeconds;
        WorldSetup world;
    };

    // Ready for the first shot.
    explicit Level(std::string_view board) : Level(board, {}) {}
    Level(std::string_view board, const Options& options);

    PuzzleCtrl* operator->() const { return &puzzle; }
    std::string Board() const;
    Bubble& At(Point cell) const;
    int Score() const { return puzzle.scoreInfo.score; }
    // The events so far whose text starts so, such as "Praise 3", parted by commas.
    std::string Events(std::string_view prefix = {}) const;
    // Pieces that are out of the pool, and neither in a cell nor in the shooter.
    int StrayCount() const;

    // Shoots a ball, given as a cell of a `BoardText`, into that cell, and returns as it leaves the shooter.
    void Fire(std::string_view ball, Point cell);
    // The same, but returns when the turn is over.
    void Land(std::string_view ball, Point cell);
    // Whatever ball there is.
    void FireAt(float degrees);
    void Arm(BubbleType booster);
    float AngleTo(Point cell) const;

    // These fail the test when it takes a minute.
    void WaitUntil(const std::function<bool()>& condition);
    void WaitForInput();
    void WaitForMatch();
    void FinishTurn();
    void WaitFor(std::string_view event);

    TestWorld world;
    PuzzleCtrl& puzzle;
    std::vector<std::string> events;

private:
    void RecordEvents();
};
