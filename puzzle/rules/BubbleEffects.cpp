/*
 * Decides what a hit does to each kind of bubble: pop, break, lose a layer, change its neighbours
 * or be collected. The rules' side of a hit, such as counting and freeing the cell, happens at
 * once, while the animation runs later on the board's runner and brings its points back through a
 * callback. Bubbles whose animation the turn must wait for stand in the shared matchBubbles list.
 * Each path has to take its bubble off that list, either through the callback or directly.
 */
#include "puzzle/rules/BubbleEffects.h"

#include <algorithm>

#include "board/kinds/BubbleScore.h"
#include "engine/core/Random.h"
#include "framework/pool/BRPool.h"

using Brindle::BRPool;

namespace {

constexpr int kMovesPerSign = 2;
constexpr int kWaterRings = 2;
// How many lines above the lowest are looked at for the colours that are left.
constexpr int kSplashColorLines = 10;
constexpr int kWhiteColorLines = 9;
constexpr int kAudible = 1;

// For bubbles that will not report through an animation too; one left on the list would keep the
// turn from becoming stable.
void StopExpecting(ScoreInfo& scoreInfo, const Bubble& bubble) {
    std::erase(scoreInfo.matchBubbles, &bubble);
}

// Rather than by a colour group, which only cracks ice and colours white.
bool IsCaughtByArea(const Bubble& bubble) {
    // Depends on the order of BubbleState: all states after Match mean an area hit, except Drop.
    return bubble.state > BubbleState::Match && bubble.state != BubbleState::Drop;
}

}  // namespace

bool BubbleEffects::IsSpecialHit(const Bubble& bubble) {
    return bubble.hitBubble && IsSpecialBubble(bubble.hitBubble->bubbleInfo.t);
}

void BubbleEffects::Expect(Bubble& bubble, int points) {
    // A bubble that is reached twice is listed once and adds its points once.
    if (IsExpected(bubble)) return;
    board.scoreInfo.matchBubbles.emplace_back(bubble);
    board.scoreInfo.popScore += points;
}

// Settled means that the bubble is done with for this chain; CanBeHitAgain means that it is still
// on the board and another hit may take it further.
BubbleEffects::Fate BubbleEffects::Hit(Bubble& bubble) {
    const BubbleType type = bubble.bubbleInfo.t;
    // A bubble that only special ones can destroy shrugs off a plain hit. No animation will
    // follow, so it is struck off the list here.
    if (!IsSpecialHit(bubble) && !IsDestroyType(type)) {
        StopExpecting(board.scoreInfo, bubble);
        return Fate::CanBeHitAgain;
    }

    using enum BubbleType;
    if (type == Ice) return HitIce(bubble);
    if (type == White) return HitWhite(bubble);

    // Each sign is worth two moves, so two plus bubbles and one minus make +2 for the turn.
    if (type == Plus) board.listener.OnMovesChanged(kMovesPerSign);
    if (type == Minus) board.listener.OnMovesChanged(-kMovesPerSign);
    if (type == Paint) SplashPaint(bubble);
    if (type == Waterballoon) SplashWater(bubble);
    if (type == OctopusBalloon) SplashInk(bubble);
    if (type == Honey) didRemoveHoney = true;

    // The order counts. A two-colour bubble must be caught before the general colour case, because
    // a plain hit takes only one of its colours, while a special hit falls through and pops it
    // whole.
    if (IsStoneBubble(type))
        HitStone(bubble);
    else if (type == Chain)
        HitChain(bubble);
    else if (IsEventBubble(type) || IsTimeAttackItemBubble(type))
        Collect(bubble);
    else if (type == Normal && ColorCode::IsDuo(bubble.bubbleInfo.c) && !IsSpecialHit(bubble))
        PopOneColor(bubble);
    else if (IsColorType(type) || type == Waterballoon)
        Pop(bubble);
    else
        Break(bubble);
    return Fate::Settled;
}

void BubbleEffects::Fire(Bubble& special) {
    Count(special, special.bubbleInfo.t);
    board.grid.Remove(special);
    board.runner.StartRoutine(
        special.CoAnimationSpecialMatch(special.effectTime, ScoringFor(special, Piece::Leaves)));
}

// Takes off a cover without harming the bubble beneath. Only a cloud counts towards quests, and
// other kinds are left alone.
void BubbleEffects::Uncover(Bubble& bubble, float delay) {
    const BubbleType cover = bubble.bubbleInfo.t;
    if (cover == BubbleType::Cloud) {
        Count(bubble, cover);
        Peel(bubble, board.rules.cloudsBurstAtOnce ? 0 : delay);
    } else if (cover == BubbleType::SpaceDust || cover == BubbleType::Ink) {
        Peel(bubble, delay);
    }
}

void BubbleEffects::BurstShooterBubble(Bubble& ball) {
    ball.state = BubbleState::Spike;
    board.grid.Remove(ball);
    // Booked like any other pop although it scores nothing, because the callback is what gives the
    // ball back to the pool.
    Bubble::Scoring scoring = ScoringFor(ball, Piece::Leaves);
    scoring.isScore = false;
    board.runner.StartRoutine(
        ball.CoAnimationMatch(ball.bubbleInfo.t, 0, kAudible, ball.bubbleInfo.c, std::move(scoring)));
}

// Of a two-colour bubble's colours only the first that a quest wants counts, unless a rainbow, which matches
// colours, took it: then both do.
void BubbleEffects::Pop(Bubble& bubble) {
    const BubbleData& data = bubble.bubbleInfo;
    const bool countsBoth =
        data.t == BubbleType::Normal && bubble.hitBubble->bubbleInfo.t == BubbleType::Rainbow;
    // The first count always runs, as it stands first in the test; the second colour is tried only
    // if that one was not wanted or a rainbow struck.
    if ((!Count(bubble, data.t, ColorCode::Ones(data.c)) || countsBoth) && ColorCode::IsDuo(data.c))
        Count(bubble, data.t, ColorCode::Tens(data.c));
    Burst(bubble);
}

void BubbleEffects::Burst(Bubble& bubble) {
    board.grid.Remove(bubble);
    // Read without a null check, so whatever ends up here must have its hitBubble set beforehand.
    const BubbleData& hitter = bubble.hitBubble->bubbleInfo;
    board.runner.StartRoutine(bubble.CoAnimationMatch(hitter.t, bubble.effectTime, kAudible, hitter.c,
                                                      ScoringFor(bubble, Piece::Leaves)));
}

void BubbleEffects::PopOneColor(Bubble& bubble) {
    const BubbleData& hitter = bubble.hitBubble->bubbleInfo;
    if (bubble.matchedColor == ColorCode::kNone) bubble.matchedColor = hitter.c;
    // The bubble keeps its cell with the other colour, so it goes back to resting and is neither
    // removed from the grid nor given back.
    bubble.state = BubbleState::Stay;
    Count(bubble, BubbleType::Normal, bubble.matchedColor);
    board.runner.StartRoutine(bubble.CoAnimationMatch(hitter.t, bubble.effectTime, kAudible,
                                                      bubble.matchedColor, ScoringFor(bubble, Piece::Stays)));
}

void BubbleEffects::Break(Bubble& bubble) {
    board.grid.Remove(bubble);
    board.runner.StartRoutine(
        bubble.CoAnimationBreak(bubble.bubbleInfo.t, bubble.effectTime, ScoringFor(bubble, Piece::Leaves)));
}

void BubbleEffects::Peel(Bubble& bubble, float delay) {
    // The type changes before the delay, so the rules see a plain bubble at once while the old
    // cover is still to be shown breaking.
    const BubbleType cover = std::exchange(bubble.bubbleInfo.t, BubbleType::Normal);
    board.runner.StartRoutine(bubble.CoAnimationBreak(cover, delay, ScoringFor(bubble, Piece::Stays)));
}

void BubbleEffects::HitStone(Bubble& stone) {
    // A stone with c at 2 survives two plain hits, going to 1 and then 0, and breaks at the third.
    // A special hit breaks it straight away.
    if (IsSpecialHit(stone) || stone.bubbleInfo.c < 1) {
        Count(stone, BubbleType::Stone);
        Break(stone);
        return;
    }
    --stone.bubbleInfo.c;
    // A stone that merely wears down plays no scoring animation, so nothing else would strike it
    // off.
    StopExpecting(board.scoreInfo, stone);
    stone.SetData(stone.bubbleInfo, BubbleState::Stone);
}

void BubbleEffects::HitChain(Bubble& chain) {
    Count(chain, BubbleType::Chain);
    Count(chain, BubbleType::Normal, chain.bubbleInfo.c);
    board.grid.RemoveChain(chain);
    Break(chain);
}

// The ice counts once, whether it cracks or goes with its bubble, and the colour once, when the bubble goes;
// one that only cracks goes on as a plain bubble of its colour, and counts that when it pops.
BubbleEffects::Fate BubbleEffects::HitIce(Bubble& ice) {
    Count(ice, BubbleType::Ice);
    if (IsCaughtByArea(ice)) {
        Count(ice, BubbleType::Normal, ice.bubbleInfo.c);
        Burst(ice);
        return Fate::Settled;
    }
    Peel(ice, ice.effectTime);
    return Fate::CanBeHitAgain;
}

BubbleEffects::Fate BubbleEffects::HitWhite(Bubble& white) {
    Count(white, BubbleType::White);
    if (IsCaughtByArea(white)) {
        Burst(white);
        return Fate::Settled;
    }
    const BubbleData& hitter = white.hitBubble->bubbleInfo;
    // A hitter without a colour of its own, such as a special bubble, leaves the choice to chance
    // among the colours still on the lowest lines.
    white.bubbleInfo.c = IsColorType(hitter.t) ? hitter.c : Random::Game().Pick(ColorsLeft(kWhiteColorLines));
    white.bubbleInfo.t = BubbleType::Normal;
    board.runner.StartRoutine(white.CoAnimationWhite(white.effectTime, ScoringFor(white, Piece::Stays)));
    return Fate::CanBeHitAgain;
}

void BubbleEffects::SplashPaint(const Bubble& paint) {
    const std::vector<int> colors = ColorsLeft(kSplashColorLines);
    for (Bubble* bubble : PlainAround(paint, 1))
        board.runner.StartRoutine(bubble->CoChangePaintBubble(paint.effectTime, colors));
}

void BubbleEffects::SplashWater(const Bubble& balloon) {
    // Drawn once, so both rings around the balloon turn the same colour.
    const int color = Random::Game().Pick(ColorsLeft(kSplashColorLines));
    for (Bubble* bubble : PlainAround(balloon, kWaterRings)) {
        // Bubbles that are already due to pop keep their colour, as their part in this turn is
        // settled.
        if (!IsExpected(*bubble))
            board.runner.StartRoutine(bubble->CoChangeWaterballoonBubble(balloon.effectTime, color));
    }
}

void BubbleEffects::SplashInk(const Bubble& octopus) {
    for (Bubble* bubble : PlainAround(octopus, 1)) {
        // Two-colour bubbles are spared, and so are those about to pop.
        if (!ColorCode::IsDuo(bubble->bubbleInfo.c) && !IsExpected(*bubble))
            board.runner.StartRoutine(bubble->CoChangeInk(octopus.effectTime));
    }
}

void BubbleEffects::Collect(Bubble& bubble) {
    // A collected bubble scores here and now instead of through an animation, so it leaves the
    // list before it is passed on. If the listener does not want it, it goes back to the pool.
    StopExpecting(board.scoreInfo, bubble);
    board.listener.OnScore(BubbleScore::MatchScore(bubble.bubbleInfo.t));
    board.grid.Remove(bubble);
    if (!board.listener.OnCollected(bubble)) BRPool::Abandon(bubble);
}

bool BubbleEffects::Count(const Bubble& bubble, BubbleType type, int color) {
    return board.listener.OnCounted(bubble, type, color);
}

std::vector<int> BubbleEffects::ColorsLeft(int lines) const {
    if (board.rules.paintsFromPalette) return board.palette;
    const std::vector<int> colors = board.grid.GetRemainColor(lines);
    // Falls back on the palette when those lines hold no colour, so that a random pick has
    // something to draw from.
    return colors.empty() ? board.palette : colors;
}

std::vector<Bubble*> BubbleEffects::PlainAround(const Bubble& bubble, int rings) const {
    std::vector<Bubble*> found;
    for (const Brindle::Point cell : Coordinate::GetNeighbor2Points(bubble.Cell(), rings)) {
        Bubble* other = board.grid.Get(cell);
        // Empty cells, covered or special bubbles and those in motion are passed over, so splashes
        // change only plain bubbles at rest.
        if (other && other->bubbleInfo.t == BubbleType::Normal && other->IsResting()) found.push_back(other);
    }
    return found;
}

bool BubbleEffects::IsExpected(const Bubble& bubble) const {
    const auto& expected = board.scoreInfo.matchBubbles;
    return std::find(expected.begin(), expected.end(), &bubble) != expected.end();
}

Bubble::Scoring BubbleEffects::ScoringFor(Bubble& bubble, Piece piece) {
    // Asking for a scoring already books a report, so it should be done only when the animation
    // that will deliver it is being started.
    board.reports.Expect(bubble);
    // Holds the board and not this object, so the board must outlive the animation but the effects
    // need not.
    const auto report = [&board = board, piece](Bubble& reporter, int score) {
        StopExpecting(board.scoreInfo, reporter);
        board.listener.OnScore(score);
        board.reports.Reported(reporter);
        // Comes last, because the steps before it still use the bubble. One that stays on the
        // board must not reach the pool.
        if (piece == Piece::Leaves) board.reports.GiveBack(reporter);
    };
    // The combo is the one reached before this turn, since the phases raise it only after all the
    // pops have ended.
    return {.comboCount = board.scoreInfo.popCombo, .returnPoint = report};
}
