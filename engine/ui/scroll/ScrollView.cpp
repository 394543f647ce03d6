/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel and direct calls.
 * OnDrag and OnScroll work out a wanted position and pass it to MoveTo, which goes through
 * SetContentAnchoredPosition to drop the axes that do not scroll, run the OnContentMoved hook and
 * measure again. LateUpdate turns a drag's motion into a velocity and, once the drag is over, lets
 * Drift coast or spring with it. CalculateOffset relies on the bounds that UpdateBounds last
 * stored, so those must be fresh whenever it is asked.
 */
#include "engine/ui/scroll/ScrollView.h"

#include "engine/World.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/layout/StackLayoutGroup.h"
#include "engine/ui/scroll/ScrollMotion.h"

namespace {

constexpr float kWheelStep = 60;
constexpr float kSmallestJump = 0.01f;

bool IsZero(Vec2 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

// How far the view has come from the left and from the top of `whole`.
Vec2 Travelled(const Rect& whole, const Rect& view) {
    return {view.min.x - whole.min.x, whole.max.y - view.max.y};
}

}  // namespace

VerticalLayoutGroup& ScrollView::StackContent(float spacing) {
    // The fitter takes the height from the group added below; the width stays with the content's
    // anchors.
    content->Owner().Add<SizeFitter>(SizeFitter::Fit::Height);
    return content->Owner().Add<VerticalLayoutGroup>(spacing);
}

Vec2 ScrollView::NormalizedPosition() {
    UpdateBounds();
    const std::optional<Rect> whole = WholeBounds();
    if (!whole) return Vec2(0.5f);

    const Vec2 range = whole->Size() - viewBounds.Size();
    Vec2 position = Travelled(*whole, viewBounds);
    // A content of 500 in a view of 200 has a range of 300, so 150 travelled gives 0.5. With no
    // range to divide by, the comparison itself yields 0 or 1.
    for (const Axis axis : kAxes)
        position[axis] =
            range[axis] > kSmallestJump ? position[axis] / range[axis] : position[axis] > kSmallestJump;
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    for (const Axis axis : kAxes) SetNormalizedPosition(value[axis], axis);
}

void ScrollView::SetNormalizedPosition(float value, Axis axis) {
    if (!content) return;
    // Children added or resized since the last layout pass would otherwise be missing from the
    // bounds.
    Layout::Rebuild(Owner());
    UpdateBounds();
    const std::optional<Rect> whole = WholeBounds();
    if (!whole) return;

    const Vec2 toGo = value * (whole->Size() - viewBounds.Size()) - Travelled(*whole, viewBounds);
    if (std::abs(toGo[axis]) <= kSmallestJump) return;
    // The content moves against the view: left to show what lies to the right, up to show what
    // lies below.
    content->SetAnchoredPosition(content->AnchoredPosition() +
                                 (axis == kHorizontal ? Vec2(-toGo.x, 0) : Vec2(0, toGo.y)));
    velocity[axis] = 0;
    OnContentMoved();
    UpdateBounds();
}

void ScrollView::ScrollToStart() {
    StopMovement();
    SetNormalizedPosition({0, 0});
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 present = content->AnchoredPosition();
    if (!horizontal) position.x = present.x;
    if (!vertical) position.y = present.y;
    if (IsZero(position - present)) return;
    content->SetAnchoredPosition(position);
    // The hook may shift or resize the content, so the bounds are measured after it.
    OnContentMoved();
    UpdateBounds();
}

Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    if (movementType == MovementType::Unrestricted) return {0, 0};
    const Rect limits = Limits();
    const Vec2 offset = ScrollMotion::OutOfBounds({limits.min + delta, limits.max + delta}, viewBounds);
    return {horizontal ? offset.x : 0, vertical ? offset.y : 0};
}

void ScrollView::OnPotentialDrag(const PointerEvent& event) {
    if (event.button == MouseButton::Left) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !content) return;
    pointerStart = ViewRect().ScreenToLocal(event.position);
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !content || !dragging) return;
    UpdateBounds();
    // Reckoned from where the drag began rather than from the last event, so that the rubber
    // band's cut does not add up from one event to the next.
    Vec2 position = contentStart + ViewRect().ScreenToLocal(event.position) - pointerStart;
    if (movementType == MovementType::Elastic) {
        const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
        // Takes off the whole overshoot and puts back the part that shows: in a view 200 high with
        // a rubberScale of 1, a pull of 100 past the end shows about 43.
        for (const Axis axis : kAxes)
            position[axis] +=
                offset[axis] - rubberScale * ScrollMotion::RubberDelta(offset[axis], viewBounds.Size()[axis]);
    }
    MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The velocity is kept, so that Drift can carry the fling on.
    if (event.button == MouseButton::Left) dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vec2 turn{event.wheel.x, -event.wheel.y};
    // With one axis to scroll, the wheel serves it whichever way it was turned.
    if (horizontal != vertical) turn = Vec2(std::abs(turn.x) > std::abs(turn.y) ? turn.x : turn.y);
    MoveTo(content->AnchoredPosition() + turn * scrollSensitivity);
}

void ScrollView::OnCreate() {
    UiRect::Of(Owner());
}

void ScrollView::OnDisable() {
    StopMovement();
    dragging = false;
    // The next use after enabling lays out again before it measures.
    hasRebuiltLayout = false;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    MakeRoomForBars();
    UpdateScrollbarVisibility();

    const Vec2 offset = CalculateOffset({0, 0});
    if (!dragging) {
        if (!IsZero(offset) || !IsZero(velocity)) Drift(offset);
    } else if (inertia) {
        // This must come before `previous` is overwritten below, as it still holds the position of
        // the last update.
        const Vec2 moved = content->AnchoredPosition() - previous.position;
        velocity = ScrollMotion::TrackVelocity(velocity, moved, World::DeltaTime());
    }

    if (!content) return;
    const Extents extents{content->AnchoredPosition(), viewBounds, contentBounds};
    if (extents == previous) return;
    // Stored before the listeners run, so that a move made by one of them counts as a change in
    // the next frame.
    previous = extents;
    UpdateScrollbars(offset);
    onValueChanged(NormalizedPosition());
}

// Only the steps between the two count, so a dialog that is still scaled to nothing measures the same.
Rect ScrollView::BoundsInView(const UiRect& rect) const {
    const Object* view = &ViewRect().Owner();
    Affine toView;
    for (const Object* object = &rect.Owner(); object && object != view; object = object->Parent())
        toView = object->LocalToParent() * toView;
    return toView.Bounds(rect.Area());
}

void ScrollView::UpdateBounds() {
    viewBounds = ViewRect().Area();
    contentBounds = {};
    if (!content) return;
    contentBounds = BoundsInView(*content);
    // A content smaller than the view counts as filling it, with the excess split by the pivot. At
    // 120 high in a view of 200 with a pivot y of 1, all 80 go below, so a content resting at the
    // top is not pulled down to the lower edge.
    const Vec2 excess = glm::max(viewBounds.Size() - contentBounds.Size(), 0.0f);
    contentBounds.min -= excess * content->Pivot();
    contentBounds.max += excess * (1.0f - content->Pivot());
}

void ScrollView::ShiftContent(Vec2 shift) {
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    // Shifting these two as well keeps the jump out of the tracked velocity and lets a running
    // drag go on from the new place.
    previous.position += shift;
    contentStart += shift;
}

void ScrollView::ClampContent() {
    if (content && movementType == MovementType::Clamped)
        SetContentAnchoredPosition(content->AnchoredPosition() + CalculateOffset({0, 0}));
}

bool ScrollView::IsMoving() const {
    return dragging || !IsZero(velocity);
}

void ScrollView::BuildParts(Axis axis) {
    horizontal = axis == kHorizontal;
    vertical = axis == kVertical;
    scrollSensitivity = kWheelStep;

    viewport = UiRect::Create(Owner(), "Viewport").SetPivot(Anchor::kTopLeft).Stretch();
    viewport->Owner().Add<ClipRect>();
    viewport->Owner().Add<Graphic>().SetPointerTarget(true);

    content = UiRect::Create(viewport->Owner(), "Content");
    // The pivot lies on the edge where scrolling starts, so position 0 is the start and a new
    // length grows away from it.
    if (vertical)
        content->SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
    else
        content->SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft);
}

void ScrollView::EnsureLayoutHasRebuilt() {
    if (!hasRebuiltLayout) Layout::Rebuild(Owner());
    hasRebuiltLayout = true;
}

void ScrollView::MoveTo(Vec2 position) {
    // The bounds were measured at the present position, so the offset is asked for the difference
    // from there.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    // A list that makes its cells as it goes finds its end only by passing it.
    ClampContent();
}

void ScrollView::Drift(Vec2 offset) {
    const float seconds = World::DeltaTime();
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : kAxes) {
        ScrollMotion::State state{position[axis], velocity[axis]};
        // An axis that is out of bounds springs back even without inertia, and takes its present
        // velocity into the spring; the other axis may still coast.
        if (movementType == MovementType::Elastic && offset[axis] != 0)
            state = ScrollMotion::Spring(state, state.position + offset[axis], elasticity, seconds);
        else if (inertia)
            state = ScrollMotion::Coast(state, decelerationRate, seconds);
        else
            state.velocity = 0;
        position[axis] = state.position;
        velocity[axis] = state.velocity;
    }
    // A velocity can die away without a move, and then the hook and the measuring are skipped.
    if (position != content->AnchoredPosition()) MoveTo(position);
}
