#pragma once

#include "engine/core/Object.h"
#include "framework/pool/BRRecycleItem.h"

class Bubble;
class Image;
class UiRect;

// A copy of a bubble's look for a canvas, which the puzzle flies from the board to a counter or a gauge. Its
// three images fill its rectangle.
class BubbleRect : public Brindle::BRRecycleItem {
public:
    // Which layers show, their pictures and their scales; not their tints or places.
    void SetData(const Bubble& bubble);
    // Shows only that picture, at its scale.
    void SetData(const Image& image);

    Handle<UiRect> rect;
    Handle<Image> sprite;
    Handle<Image> sprite2;
    Handle<Image> bubbleIn;

private:
    void OnCreate() override;
    void OnDisable() override;
};
