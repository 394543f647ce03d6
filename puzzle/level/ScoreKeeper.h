#pragma once

class PuzzleCtrl;

// Adds points to the level's score, works out the stars that it has earned, and shows both.
class ScoreKeeper {
public:
    explicit ScoreKeeper(PuzzleCtrl& puzzle) : puzzle(puzzle) {}

    // Shows a new level's empty score.
    void Reset() const;
    void Add(int points) const;
    // For unlimited moves.
    void GiveAllStars() const;

private:
    void ShowScore() const;

    PuzzleCtrl& puzzle;
};
