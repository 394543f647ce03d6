#pragma once

#include "engine/ui/UiRect.h"

// Fits part of a screen that is laid out for a phone's width to a wider screen and to a cutout at the top,
// once, in its first frame.
class AdjustmentPopup : public Component {
public:
    AdjustmentPopup(UiRect& target, bool isApplyNotch) : target(target), isApplyNotch(isApplyNotch) {}

private:
    void Start() override;

    Handle<UiRect> target;
    bool isApplyNotch;
};
