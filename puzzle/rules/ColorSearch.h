#pragma once

#include <vector>

class Bubble;
class BubbleGrid;

// The searches for groups of one colour. They only look, and change nothing.
namespace ColorSearch {

// How many bubbles make a match.
constexpr int kSmallestGroup = 3;

struct Member {
    Bubble* bubble;
    // 0 for the origin and its neighbours, and one more for each step beyond them.
    int ring;
    int color;
};

// Whether the bubble would join a group of that colour. A plain two-colour bubble joins either of its own.
bool IsMatchTarget(const Bubble& bubble, int color);

// Whether the bubble is part of a group that is large enough to pop. White bubbles do not count.
bool IsMatchable(const BubbleGrid& grid, const Bubble& bubble);

// The origin and all that hangs together with it in that colour, ring by ring. White bubbles join a group
// but do not carry it further.
std::vector<Member> GetStepMatchBubble(const BubbleGrid& grid, Bubble& origin, int color,
                                       bool isContainWhiteBubble);

// The same for each colour of the origin, merged ring by ring, each bubble once.
std::vector<Member> GetColorTypeStepMatchBubbles(const BubbleGrid& grid, Bubble& origin,
                                                 bool isContainWhiteBubble);

}  // namespace ColorSearch
