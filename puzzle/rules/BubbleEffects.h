#pragma once

#include <vector>

#include "puzzle/rules/BoardContext.h"

// What happens to a single bubble that the effect chain reaches, kind by kind. The board changes at once; the
// animation follows after the bubble's delay, and brings the points when it ends.
class BubbleEffects {
public:
    enum class Fate { Settled, CanBeHitAgain };

    explicit BubbleEffects(BoardContext& board) : board(board) {}

    static bool IsSpecialHit(const Bubble& bubble);

    // Makes the turn wait for the bubble's animation, and counts those points towards the combo; once only.
    void Expect(Bubble& bubble, int points);

    // Any bubble but a special, hit by its `hitBubble`.
    Fate Hit(Bubble& bubble);
    // A special leaves the board and goes off. Its area is the chain's business.
    void Fire(Bubble& special);
    // Takes a cloud, space dust or ink off the bubble, if it has such a cover.
    void Uncover(Bubble& bubble, float delay);
    void BurstShooterBubble(Bubble& ball);

    bool DidRemoveHoney() const { return didRemoveHoney; }

private:
    enum class Piece { Leaves, Stays };

    // Counts the bubble for the quests by its kind and colours, and bursts it.
    void Pop(Bubble& bubble);
    // Without counting it.
    void Burst(Bubble& bubble);
    void PopOneColor(Bubble& bubble);
    void Break(Bubble& bubble);
    void Peel(Bubble& bubble, float delay);
    void HitStone(Bubble& stone);
    void HitChain(Bubble& chain);
    Fate HitIce(Bubble& ice);
    Fate HitWhite(Bubble& white);
    void SplashPaint(const Bubble& paint);
    void SplashWater(const Bubble& balloon);
    void SplashInk(const Bubble& octopus);
    void Collect(Bubble& bubble);

    bool Count(const Bubble& bubble, BubbleType type, int color = ColorCode::kNone);
    std::vector<int> ColorsLeft(int lines) const;
    // The plain, resting bubbles within that many steps.
    std::vector<Bubble*> PlainAround(const Bubble& bubble, int rings) const;
    bool IsExpected(const Bubble& bubble) const;
    // Points with the combo as it stands, and the piece kept out of the pool until they are in.
    Bubble::Scoring ScoringFor(Bubble& bubble, Piece piece);

    BoardContext& board;
    bool didRemoveHoney = false;
};
