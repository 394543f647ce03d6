/*
 * Resolves a landed ball by working through a queue of hits ordered by effect time. `Start` fills
 * it from the ball's own area and its neighbours; `Run` takes the hits one by one, and a special
 * among them adds its area and has the queue sorted again. The notes, kept by cell, tell how often
 * a bubble is waiting and whether it is done, which keeps specials that reach each other from
 * going round for ever.
 */
#include "puzzle/rules/EffectChain.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "puzzle/rules/ColorSearch.h"
#include "puzzle/rules/MatchArea.h"

EffectChain::EffectChain(BoardContext& board, Bubble& ball) : board(board), ball(ball), effects(board) {}

EffectChain::Outcome EffectChain::Resolve(BoardContext& board, Bubble& ball) {
    EffectChain chain(board, ball);
    try {
        chain.Start();
        chain.Run();
    } catch (const std::exception& error) {
        chain.GiveUp(error.what());
    }
    // `current` is set by the first hit taken from the queue and never cleared, so it is null only
    // if none was handled.
    return {.didHit = chain.current != nullptr, .didRemoveHoney = chain.effects.DidRemoveHoney()};
}

void EffectChain::Start() {
    const bool isMatchable = ColorSearch::IsMatchable(board.grid, ball);
    std::vector<Bubble*> area;
    if (isMatchable || IsMatchableWithoutColor(ball.bubbleInfo.t)) area = AreaOf(ball, 0);
    // Must come before the neighbours are touched: points count once, so a stone in the area keeps
    // its full score instead of the 0 for a crack.
    for (Bubble* bubble : area) effects.Expect(*bubble, bubble->matchScore);
    TouchNeighbors(isMatchable);
    for (Bubble* bubble : area) Enqueue(*bubble, ball);
    SortingByEffectTime();
}

void EffectChain::TouchNeighbors(bool isMatchable) {
    for (Bubble* touched : board.grid.GetNeighborBubbles(ball)) {
        Bubble& neighbor = touched->Anchor();
        effects.Uncover(neighbor, neighbor.effectTime);

        const BubbleData& data = neighbor.bubbleInfo;
        // Cancels the lag that `SetOff` adds for a sun: with a ring delay of 0.1, -0.1 + 0.1 lets
        // its ring go at 0.
        if (data.t == BubbleType::Sun) neighbor.effectTime = -board.rules.ringDelay;
        if (IsMatchableWithoutColor(data.t)) {
            Enqueue(neighbor, ball);
            // A whole stone only cracks, which does not keep the combo going.
            effects.Expect(neighbor, data.c < 1 ? neighbor.matchScore : 0);
        }
        // A booster is not resting: its own area has marked it.
        if (!isMatchable && IsBurstShooterBubble(data.t) && ball.IsResting())
            effects.BurstShooterBubble(ball);
    }
}

void EffectChain::Run() {
    while (!queue.empty()) {
        current = queue.front();
        queue.pop_front();
        Note& note = notes[current->Cell()];
        --note.timesQueued;
        // Marked before handling, because `Handle` may clear the mark again for a bubble that can
        // take another hit. A second entry for a finished bubble is passed over here.
        if (!std::exchange(note.isDone, true)) Handle(*current);
    }
}

void EffectChain::Handle(Bubble& bubble) {
    // The neighbours come first, while the bubble is still in its cell; a special leaves the board
    // when it fires.
    DisturbNeighbors(bubble);
    if (IsSpecialBubble(bubble.bubbleInfo.t))
        SetOff(bubble);
    else if (effects.Hit(bubble) == BubbleEffects::Fate::CanBeHitAgain)
        notes[bubble.Cell()].isDone = false;
}

void EffectChain::DisturbNeighbors(const Bubble& bubble) {
    for (Bubble* neighbor : board.grid.GetNeighborBubbles(bubble, true)) {
        // A spinner's turn waits for the pops beside it.
        if (neighbor->bubbleInfo.t == BubbleType::Spinner)
            neighbor->effectTime = std::max(neighbor->effectTime, bubble.effectTime);
        effects.Uncover(*neighbor, bubble.effectTime);
    }
}

// A special outranks a plain hit: what the ball would only crack or colour, or has already, it destroys.
void EffectChain::SetOff(Bubble& special) {
    const float lag = special.bubbleInfo.t == BubbleType::Sun ? board.rules.ringDelay : 0;
    effects.Fire(special);
    for (Bubble* bubble : AreaOf(special, special.effectTime + lag)) {
        if (bubble == &special) continue;
        Note& note = notes[bubble->Cell()];
        const bool wasSpecialHit = BubbleEffects::IsSpecialHit(*bubble);
        // One that still waits needs no second entry, only the stronger hitter. One already done
        // comes back only if its last hit was not a special's.
        if (note.timesQueued > 0) {
            if (!wasSpecialHit) bubble->hitBubble = special;
        } else if (!note.isDone || !wasSpecialHit) {
            note.isDone = false;
            Enqueue(*bubble, special);
            effects.Expect(*bubble, bubble->matchScore);
        }
    }
    // Needed even when nothing was added, as the area search may have changed the delays of
    // waiting bubbles.
    SortingByEffectTime();
}

void EffectChain::Enqueue(Bubble& bubble, Bubble& hitter) {
    bubble.hitBubble = hitter;
    queue.push_back(&bubble);
    ++notes[bubble.Cell()].timesQueued;
}

void EffectChain::SortingByEffectTime() {
    // Stable, so hits with equal times keep the order in which they were queued.
    if (!std::ranges::is_sorted(queue, {}, &Bubble::effectTime))
        std::ranges::stable_sort(queue, {}, &Bubble::effectTime);
}

std::vector<Bubble*> EffectChain::AreaOf(Bubble& source, float offsetTime) {
    const auto isQueued = [this](const Bubble& bubble) { return notes[bubble.Cell()].timesQueued > 0; };
    return MatchArea::GetMatchArea(board, source, offsetTime, isQueued);
}

// The turn must not wait for bubbles that will never be handled. They stay on the board.
void EffectChain::GiveUp(std::string_view error) {
    Log::Error("The effect chain failed: {}", error);
    board.scoreInfo.matchBubbles.clear();
    // If the failure came after the current bubble had left the board, it is given back here.
    if (current && !board.grid.Holds(*current)) board.reports.GiveBack(*current);
    board.listener.OnChainFailed(error);
}
