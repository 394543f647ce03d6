#pragma once

#include "data/levels/BubbleData.h"
#include "engine/core/Object.h"
#include "framework/pool/BRRecycleItem.h"

class Trail;

// The ribbon and the fizz that a flying ball leaves behind.
class Tail : public Brindle::BRRecycleItem {
public:
    // Takes the ball's colour; a booster's trail is golden.
    void SetData(const BubbleData& ball);

private:
    void OnCreate() override;

    Handle<Trail> ribbon;
};
