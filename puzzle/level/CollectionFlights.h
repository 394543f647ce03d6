#pragma once

#include <vector>

#include "board/bubble/Bubble.h"

class BubbleRect;
class PuzzleCtrl;

// The copies of bubbles that fly from the board to whatever counts them. Each flight takes its time whether
// or not there is a canvas to show it on.
class CollectionFlights {
public:
    explicit CollectionFlights(PuzzleCtrl& puzzle) : puzzle(puzzle) {}

    // Gives back the copies that are under way.
    void Reset();

    // To the banner of the daily quest in that slot.
    void CollectQuest(const Bubble& bubble, int slot);
    // To the coin counter, which it raises. Gives the coin back.
    Routine CoCollectEvent(Lease<Bubble> coin);
    // To the shooter. Gives the item back.
    Routine CoGetTimeAttackItem(Lease<Bubble> item);
    // To the firecracker gauge. The bubble is only looked at in the first step.
    Routine CoChargeBooster(Lease<Bubble> fallen);

private:
    Routine CoCollectQuest(Vec2 from, float delay, int slot);
    // Swells the prize without its bubble, and takes it to a screen point.
    Routine CoCarryPrize(Lease<Bubble> prize, Vec2 to);
    Routine CoFlyTo(Lease<BubbleRect> copy, Vec2 to, float scale, float duration);
    // Null where nothing is shown.
    BubbleRect* TakeCopy(Object* canvas, Vec2 screenPoint);

    PuzzleCtrl& puzzle;
    std::vector<Lease<BubbleRect>> copies;
};
