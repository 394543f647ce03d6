/*
 * Turns a value and a size into the handle's anchors, and pointer positions back into a value.
 * Show clamps and stores both numbers and places the handle. A press records in grip where the
 * handle is held, and a drag works out the new value from there, passes it to Show and raises the
 * event if it changed.
 */
#include "engine/ui/scroll/Scrollbar.h"

namespace {

// In thicknesses of the track, so that the handle of a very long list can still be held.
constexpr float kShortestHandle = 2;

}  // namespace

Scrollbar& Scrollbar::Create(Object& parent, Axis axis, float thickness, std::string_view trackSprite,
                             std::string_view handleSprite) {
    Image& track = Image::Create(parent, trackSprite);
    track.Owner().SetName("Scrollbar");
    track.SetPointerTarget(true);
    UiRect& rect = track.GetRect();
    if (axis == kVertical)
        rect.SetAnchors(Anchor::kBottomRight, Anchor::kTopRight)
            .SetPivot(Anchor::kTopRight)
            .SetSizeDelta({thickness, 0});
    else
        rect.SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight)
            .SetPivot(Anchor::kBottomLeft)
            .SetSizeDelta({0, thickness});
    return track.Owner().Add<Scrollbar>(axis, Image::Create(track.Owner(), handleSprite).GetRect().Stretch());
}

void Scrollbar::Show(float newValue, float newSize) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    size = std::clamp(newSize, 0.0f, 1.0f);
    const float start = HandleStart();
    const float end = start + HandleLength();
    // Anchors count from the bottom, so a vertical bar is flipped: value 0 with length 0.25 spans
    // 0.75 to 1, the top quarter.
    if (axis == kHorizontal)
        handle->SetAnchors({start, 0}, {end, 1});
    else
        handle->SetAnchors({0, 1 - end}, {1, 1 - start});
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    grip = PlaceOf(event) - HandleStart();
    if (grip >= 0 && grip <= HandleLength()) return;
    // A press beside the handle takes it by its middle, so the drag below centres it there as far
    // as the ends allow.
    grip = HandleLength() / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // Dividing by the travel undoes HandleStart. A handle that fills the track has none, and the
    // check avoids a division by zero.
    const float travel = 1 - HandleLength();
    if (event.button != MouseButton::Left || travel <= 0) return;
    const float before = value;
    Show((PlaceOf(event) - grip) / travel, size);
    if (value != before) onValueChanged(value);
}

void Scrollbar::OnCreate() {
    UiRect::Of(Owner());
}

float Scrollbar::HandleLength() const {
    const Vec2 track = GetRect().Size();
    if (track[axis] <= 0) return 1;
    // On a track 400 long and 10 thick the handle takes at least 2 * 10 / 400 = 0.05, however
    // small the size.
    return std::min(std::max(size, kShortestHandle * track[1 - axis] / track[axis]), 1.0f);
}

float Scrollbar::PlaceOf(const PointerEvent& event) const {
    const Rect track = GetRect().Area();
    const Vec2 share = (GetRect().ScreenToLocal(event.position) - track.min) / track.Size();
    return axis == kHorizontal ? share.x : 1 - share.y;
}
