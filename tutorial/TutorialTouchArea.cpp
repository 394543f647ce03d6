/*
 * Sways a hand along a shallow arch for as long as its object is active. Enabling puts the hand at
 * the left end and starts an endless tween, and disabling kills that tween, so that they do not
 * pile up.
 */
#include "tutorial/TutorialTouchArea.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"

namespace {

constexpr Vec3 kSway[] = {
    {-1.7f, 0.05f, -1}, {-0.85f, 0.2f, -1}, {0, 0.25f, -1}, {0.85f, 0.2f, -1}, {1.7f, 0.05f, -1}};
constexpr float kSwayTime = 2;

// From the middle of the picture.
constexpr Vec2 kFingertip = Vec2(-14, 57) / kCanvasUnitsPerWorldUnit;
constexpr float kHandScale = 0.8f;

}  // namespace

Object& CreateHand(Object& parent) {
    Object& hand = parent.AddChild("Hand");
    hand.SetScale(kHandScale);
    // Shifting the picture back by the fingertip's offset puts the tip at the object's origin, so
    // scaling and turning the hand leave the tip in place.
    SpriteRenderer::Create(hand, "hand", {-kFingertip, 0});
    return hand;
}

TutorialTouchArea& TutorialTouchArea::Create(Object& parent, Vec3 position) {
    Object& object = parent.AddChild("TutorialTouchArea", position);
    object.SetActive(false);
    return object.Add<TutorialTouchArea>();
}

void TutorialTouchArea::OnCreate() {
    hand = CreateHand(Owner());
    picture = hand->GetAllBelow<SpriteRenderer>(true).front();
}

void TutorialTouchArea::OnEnable() {
    hand->SetLocalPosition(kSway[0]);
    // The hand already stands on the first point, so the path lists only the other four.
    Tween::LocalPath(*hand, {std::begin(kSway) + 1, std::end(kSway)}, kSwayTime, false)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

// A finger on the screen has understood: the hand steps aside so as not to cover the aim.
void TutorialTouchArea::Update() {
    picture->SetEnabled(!Input::Get().IsHeld());
}

void TutorialTouchArea::OnDisable() {
    if (hand) Tween::KillAll(*hand);
}
