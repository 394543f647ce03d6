#pragma once

#include "engine/motion/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The strip of changing tips along the bottom of the screen.
class HouseBanner : public Component {
public:
    // In canvas units.
    static constexpr float kHeight = 100;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CoShowTips();

    Handle<Object> content;
    Handle<Image> picture;
    Handle<Label> text;
};
