#pragma once

#include "engine/core/Object.h"

class SpriteRenderer;

// The hand that sways over the board of the first levels, to show that one drags to aim. It moves for as long
// as its object is active, and is hidden while a finger is down.
class TutorialTouchArea : public Component {
public:
    // A hidden child of `parent`, in world units. The fingertip sways about `position`.
    static TutorialTouchArea& Create(Object& parent, Vec3 position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Handle<Object> hand;
    Handle<SpriteRenderer> picture;
};

// A pointing hand among sprites, whose object stands at the fingertip.
Object& CreateHand(Object& parent);
