/*
 * Receives what the rules report during a turn and sends it on to the score, the flights, the
 * firecracker's charge or the phases. Points and quest progress go through at once. Moves and time
 * attack items are gathered until the effect chain is done, and are then handed out together.
 */
#include "puzzle/level/TurnRewards.h"

#include <utility>

#include "data/AppState.h"
#include "framework/BRSound.h"
#include "puzzle/PuzzleParts.h"
#include "puzzle/QuestLink.h"
#include "puzzle/shooter/Boosters.h"

using Brindle::BRSound;

void TurnRewards::Reset() {
    moveChange = 0;
    timeAttackItems.clear();
}

void TurnRewards::HandOut() {
    // Exchanging the list and the sum for empty ones keeps the next turn from handing them out
    // again.
    if (!timeAttackItems.empty())
        parts.puzzle.StartRoutine(CoHandOverItems(std::exchange(timeAttackItems, {})));
    parts.moves.ChangeBySigns(std::exchange(moveChange, 0));
}

void TurnRewards::OnScore(int points) {
    parts.score.Add(points);
}

bool TurnRewards::OnCounted(const Bubble& bubble, BubbleType type, int color) {
    QuestLink* quests = World::Service<QuestLink>();
    // Without a quest service, or a quest that wants the bubble, the slot is negative. The false
    // answer then lets a two-colour bubble offer its other colour.
    const int slot = quests ? quests->Collect(type, color) : -1;
    if (slot >= 0) parts.flights.CollectQuest(bubble, slot);
    return slot >= 0;
}

bool TurnRewards::OnCollected(Bubble& bubble) {
    if (IsEventBubble(bubble.bubbleInfo.t))
        parts.puzzle.StartRoutine(parts.flights.CoCollectEvent(bubble));
    else
        timeAttackItems.emplace_back(bubble);
    // Tells the caller that the bubble has been taken over, so it must not go back to the pool
    // yet.
    return true;
}

void TurnRewards::OnFallen(Bubble& bubble) {
    if (!BRSound::IsPlayingSFX("booster_fill")) BRSound::Play("booster_fill");
    if (parts.charge.CountFall()) parts.puzzle.StartRoutine(CoCharge(bubble));
}

void TurnRewards::OnHoneyLanded() {
    parts.phases.DecideAgain();
}

void TurnRewards::OnChainFailed(std::string_view error) {
    const std::string level = std::to_string(parts.puzzle.currentLevel.levelNumber);
    AppState::ReportBug("CoMatch", std::string(error), {{"Level", level}});
}

// All items fly while the clock stands, and the last one becomes the booster.
Routine TurnRewards::CoHandOverItems(std::vector<Lease<Bubble>> items) {
    PuzzleCtrl& puzzle = parts.puzzle;
    // The list must not be empty, which the caller checks. Of three items all fly, but only the
    // third decides the booster.
    const BubbleType ball = FindBooster(&Booster::pickUp, items.back()->bubbleInfo.t)->ball;
    const float firstDelay = items.front()->effectTime;
    RoutineId lastFlight;
    for (Bubble* item : items) lastFlight = puzzle.StartRoutine(parts.flights.CoGetTimeAttackItem(item));
    parts.balls.SetAwaitingItems(true);

    co_await Seconds(firstDelay);
    parts.clock.Stop();
    co_await lastFlight;

    parts.balls.SetAwaitingItems(false);
    // The level may have ended during the flights; then no booster is armed and the clock stays
    // stopped.
    if (puzzle.state != GAMESTATE::PLAY) co_return;
    parts.booster.Arm(ball, false);
    parts.clock.Start();
}

Routine TurnRewards::CoCharge(Lease<Bubble> fallen) {
    co_await parts.flights.CoChargeBooster(fallen);
    parts.charge.Refresh();
}
