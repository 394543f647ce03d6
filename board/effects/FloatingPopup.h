#pragma once

#include "board/effects/PassingItem.h"

class Visual;

// Something small that springs up over a bubble, rises and fades. It hangs beside the board, so that it does
// not slide with it.
class FloatingPopup : public PassingItem {
protected:
    // The pooled popup of that name, over the bubble; null when nobody would see it.
    static Object* TakeOver(std::string_view name, const Object& bubble, float raised = 0);

    void Float(Visual& picture);
};
