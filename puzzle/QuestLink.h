#pragma once

#include "data/levels/BubbleType.h"

class Image;
class Object;

// What a level needs of the daily quests. Start-up connects it with `World::Provide<QuestLink>`; without one,
// nothing is counted.
class QuestLink {
public:
    virtual ~QuestLink() = default;

    // Counts one bubble, and answers the slot of the quest that wanted it or -1. Only `Normal` has a colour.
    virtual int Collect(BubbleType type, int color) = 0;
    // The banner's icon of that slot, a copy of which flies to it under that canvas. Null for no flight.
    virtual Image* Icon(int slot) = 0;
    virtual Object* FlightCanvas() = 0;
    // In every frame in which the player aims, and when the finger is lifted.
    virtual void AnimateHideUI() = 0;
    virtual void AnimateShowUI() = 0;
};
