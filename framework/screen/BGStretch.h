#pragma once

#include "engine/core/Object.h"

class Camera;
class SpriteRenderer;

namespace Brindle {

// Enlarges a background by as much as the screen's shape differs from the one that it was drawn for. It acts
// once, in its first frame, and so after any AspectCamera.
class BGStretch : public Component {
public:
    BGStretch(Handle<Camera> cam, Handle<SpriteRenderer> bg) : cam(cam), bg(bg) {}

private:
    void Start() override;

    Handle<Camera> cam;
    Handle<SpriteRenderer> bg;
};

}  // namespace Brindle
