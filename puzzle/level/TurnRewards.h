#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "puzzle/rules/TurnListener.h"

struct PuzzleParts;

// Gives the events on the board their meaning in a level: points, moves, quest progress, coins, the
// firecracker's charge and the boosters of time attack.
class TurnRewards : public TurnListener {
public:
    explicit TurnRewards(PuzzleParts& parts) : parts(parts) {}

    void Reset();
    // After a turn's effect chain: passes on the moves and the items that it has gathered.
    void HandOut();

    void OnScore(int points) override;
    void OnMovesChanged(int change) override { moveChange += change; }
    bool OnCounted(const Bubble& bubble, BubbleType type, int color) override;
    bool OnCollected(Bubble& bubble) override;
    void OnFallen(Bubble& bubble) override;
    void OnHoneyLanded() override;
    void OnChainFailed(std::string_view error) override;

private:
    Routine CoHandOverItems(std::vector<Lease<Bubble>> items);
    Routine CoCharge(Lease<Bubble> fallen);

    PuzzleParts& parts;
    int moveChange = 0;
    std::vector<Lease<Bubble>> timeAttackItems;
};
