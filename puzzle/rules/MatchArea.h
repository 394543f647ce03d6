#pragma once

#include <functional>
#include <vector>

#include "puzzle/rules/BoardContext.h"

// Finds what one bubble sets off: the area of a special, or the colour group of any other. Each bubble found
// is marked with the part that it plays (`state`) and the delay of its effect (`effectTime`).
class MatchArea {
public:
    using Bubbles = std::vector<Bubble*>;
    using IsQueued = std::function<bool(const Bubble&)>;

    static constexpr int kBombRings = 2;

    // The source comes first, and a bubble may be listed twice. A sun leaves the delay of a bubble that is
    // queued already.
    static Bubbles GetMatchArea(const BoardContext& board, Bubble& source, float offsetTime,
                                const IsQueued& isQueued);

    // The cells of the resting bubbles on screen that the rocket of the present shot passes. Marks nothing.
    static std::vector<Brindle::Point> GetFirecrackerArea(const BoardContext& board);

private:
    MatchArea(const BoardContext& board, Bubble& source, float offsetTime);

    void TakeColorGroup();
    void TakeLine();
    void TakeBlast();
    void TakeRainbowGroups();
    void TakeRocketPath();
    void TakeSunRing(const IsQueued& isQueued);
    void TakeRotationLine();
    // The bubble that an area catches in that cell, or null.
    Bubble* Catch(Brindle::Point cell) const;
    void Take(Bubble* bubble, BubbleState state, float delay);

    const BoardContext& board;
    Bubble& source;
    float offsetTime;
    Bubbles area;
};
