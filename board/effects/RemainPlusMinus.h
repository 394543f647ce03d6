#pragma once

#include "board/effects/FloatingPopup.h"

class Label;

// Any number of moves, won or lost, as a green or red text that floats up in the world.
class RemainPlusMinus : public FloatingPopup {
public:
    void SetData(int count);

    Handle<Label> text;

private:
    void OnCreate() override;
};
