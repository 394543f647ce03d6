#pragma once

#include "board/effects/PassingItem.h"
#include "engine/core/Color.h"

class Label;
class Visual;

// Something small that springs up over a bubble, rises and fades. It hangs beside the board, so that it does
// not slide with it.
class FloatingPopup : public PassingItem {
protected:
    // The pooled popup of that name, over the bubble; null when nobody would see it.
    static Object* TakeOver(std::string_view name, const Object& bubble, float raised = 0);

    Label& AddText();
    // The picture starts in that colour, and fades to clear white.
    void Float(Visual& picture, Color color = Color::White());
};
