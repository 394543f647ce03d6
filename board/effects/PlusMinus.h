#pragma once

#include "board/effects/FloatingPopup.h"
#include "data/levels/BubbleType.h"

class SpriteRenderer;

// The two moves, won or lost, that float up from a `Plus` or a `Minus` bubble.
class PlusMinus : public FloatingPopup {
public:
    static void ShowOver(const Object& bubble, BubbleType type);

    void SetData(BubbleType type);

    Handle<SpriteRenderer> sprite;

private:
    void OnCreate() override;
};
