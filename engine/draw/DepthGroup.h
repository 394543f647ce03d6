#pragma once

#include "engine/draw/Drawable.h"

// Draws its object and all below it sorted by depth at a sorting order of their own. The world has order 0;
// this lifts part of it over a canvas, or sets a piece of world into one.
class DepthGroup : public Drawable {
public:
    explicit DepthGroup(int sortingOrder) : sortingOrder(sortingOrder) {}

    void Modify(DrawState& state) const override {
        state.order.sortingOrder = sortingOrder;
        state.sortsByDepth = true;
    }

    int sortingOrder;
};
