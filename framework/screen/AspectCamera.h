#pragma once

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"

namespace Brindle {

// Zooms a camera so that a background exactly fills the screen's width. It acts once, when it wakes.
class AspectCamera : public Component {
public:
    AspectCamera(Handle<Camera> cam, Handle<SpriteRenderer> bg) : cam(cam), bg(bg) {}

private:
    void Awake() override;

    Handle<Camera> cam;
    Handle<SpriteRenderer> bg;
};

}  // namespace Brindle
