#pragma once

#include <optional>

#include "engine/core/Event.h"

class Camera;

// Moves the map's camera up and down: with the finger, gliding on after it, and by the wheel. It rests while
// a dialog is open.
class MapCamera : public Component {
public:
    explicit MapCamera(Camera& camera);

    // The view stays between these heights.
    void SetBounds(float lowest, float highest);
    // As near as the bounds allow, and at rest.
    void JumpTo(float y);
    float Y() const { return Owner().LocalPosition().y; }

    Event<> onMoveMap;

private:
    void Update() override;
    void Drag(float pointerY);
    void Glide();
    void MoveTo(float y);

    Handle<Camera> camera;
    float bottom = 0;
    float top = 0;
    // The pointer's height on the screen in the last frame, while it holds the map.
    std::optional<float> grip;
    float speed = 0;  // In world units a second.
};
