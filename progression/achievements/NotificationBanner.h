#pragma once

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

class Achievement;
class Image;
class Label;

// Announces an achievement at the top of the screen, over whatever page or dialog is up.
class NotificationBanner : public Component {
public:
    void SetData(const Achievement& achievement);
    // Slides in, stays for a moment and slides out.
    Tween CoShowBanner();

private:
    void OnCreate() override;

    Handle<UiRect> rect;
    Handle<Image> medal;
    Handle<Label> title;
    Handle<Label> description;
};
