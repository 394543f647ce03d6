#pragma once

#include <optional>
#include <vector>

class BubbleGrid;
struct BoardCondition;

// Chooses the colours of the shooter's balls: the level's fixed ones first, and then those that the board
// has a use for.
class BallColors {
public:
    struct Choice {
        // Never empty.
        std::vector<int> candidates;
        // The only colour that would make a match; one of the two balls gets it.
        std::optional<int> required;
    };

    BallColors(const BubbleGrid& grid, const BoardCondition& condition) : grid(grid), condition(condition) {}

    void Reset();

    // After a plain shot. A colour is not given three times in a row if there is another.
    Choice ForTurn() const;
    // For a ball that comes with added moves.
    Choice ForAddedMoves() const;
    // `otherBall` is the colour that the shooter has already.
    int Draw(const Choice& choice, std::optional<int> otherBall);
    // Another colour for a ball whose own has left the lower part of the board.
    std::optional<int> DrawReplacement(int color);

private:
    std::vector<int> OrLevelColors(std::vector<int> colors) const;
    int Remember(int color);

    const BubbleGrid& grid;
    const BoardCondition& condition;
    std::size_t shooterBubbleCreateCount = 0;
    // The last two colours drawn.
    std::vector<int> colorList;
};
