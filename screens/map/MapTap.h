#pragma once

#include "engine/input/Pointer.h"

// Tells a tap on something in the map from a drag. The map follows the finger, so a drag ends on the very
// object on which it began; what gives it away is that the page's camera has moved.
class MapTap : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    // The button sound has played.
    virtual void OnTap() = 0;

private:
    float downCameraPosY = 0;
};
