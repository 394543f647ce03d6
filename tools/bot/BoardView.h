#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "board/kinds/BubbleColor.h"
#include "data/levels/BubbleData.h"
#include "framework/Point.h"

class BubbleGrid;

// The board as a player sees it, and what he expects of a shot. Lines above the screen and colours under a
// cover are unknown to it. Its guesses are rough on purpose; what really happens is up to the puzzle.
class BoardView {
public:
    explicit BoardView(const BubbleGrid& grid);

    // Roughly how many bubbles nearer to a clear the ball would bring the player by landing there.
    float Worth(Brindle::Point landing, const BubbleData& ball) const;

private:
    // A bit for each cell, with a gap after each line, so that every neighbour is a fixed shift away.
    using Cells = std::bitset<192>;

    static Cells Around(const Cells& cells);
    // `from` and all of `within` that is joined to it.
    static Cells Joined(Cells from, const Cells& within);

    void Note(const BubbleData& bubble);
    Cells At(Brindle::Point cell) const;
    Cells Reach(const BubbleData& special) const;
    Cells Blast(const Cells& touched) const;
    float WorthOfLoss(const Cells& gone, const Cells& popped) const;
    float WorthOfStaying(Brindle::Point landing, int color) const;

    int screenTop;
    int firstLine;  // The even line at or above that.
    Cells filled;
    Cells roots;    // Held whatever happens around them.
    Cells colored;  // What has to go.
    std::array<Cells, ColorCode::kColorCount> matching;
    Cells tough;      // A match only wears them down.
    Cells covered;    // A touch shows their colour.
    Cells brittle;    // A touch breaks them.
    Cells stones;     // A touch wears them down.
    Cells bursting;   // A ball that matches nothing bursts on them.
    Cells welcome;    // Better popped.
    Cells harmful;    // Better dropped than popped.
    Cells nuisances;  // Get worse with every turn.
    std::vector<BubbleData> specials;
};
