/*
 * Keeps a scroll view and its bars in step. A bar that the user moves reports through
 * onValueChanged and sets the scroll position; in the other direction, UpdateScrollbars hands
 * position and handle length to the bars through Show. MakeRoomForBars shrinks the viewport by the
 * gutters of bars that expand it, while UpdateScrollbarVisibility switches the bars' objects on or
 * off. Both go by IsScrollingNeeded, which compares the content's bounds with the view's.
 */
#include "engine/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/scroll/ScrollView.h"
#include "engine/ui/scroll/Scrollbar.h"

namespace {

constexpr float kSmallestOverflow = 0.01f;

// Lets a bar run the whole length of its parent but for the corner that the other bar takes.
void LeaveCorner(UiRect& bar, Axis axis, float corner) {
    const auto with = [axis](Vec2 vector, float value) {
        vector[axis] = value;
        return vector;
    };
    bar.SetAnchors(with(bar.AnchorMin(), 0), with(bar.AnchorMax(), 1))
        .SetAnchoredPosition(with(bar.AnchoredPosition(), 0))
        .SetSizeDelta(with(bar.SizeDelta(), -corner));
}

}  // namespace

Scrollbar* ScrollView::GetScrollbar(Axis axis) const {
    return bars[axis];
}

void ScrollView::SetScrollbar(Axis axis, Scrollbar* bar) {
    // The outgoing bar loses its listener first, or it would go on scrolling this view.
    if (bars[axis]) bars[axis]->onValueChanged.Remove(*this);
    bars[axis] = bar;
    if (!bar) return;
    bar->onValueChanged.Add(*this, [this, axis](float value) {
        if (IsLive()) SetNormalizedPosition(value, axis);
    });
    UpdateScrollbars({0, 0});
}

bool ScrollView::IsScrollingNeeded(Axis axis) const {
    return World::Current().Setup().isEditing ||
           contentBounds.Size()[axis] > viewBounds.Size()[axis] + kSmallestOverflow;
}

// The width and the height that the viewport gives up to bars that show.
Vec2 ScrollView::BarGutters() const {
    Vec2 gutters{0};
    if (ViewRect().Owner().Parent() != &Owner()) return gutters;
    for (const Axis axis : kAxes) {
        if (!bars[axis]) continue;
        if (bars[axis]->Owner().Parent() != &Owner()) return {0, 0};
        // A bar takes room across its own axis: a vertical one 20 wide with a spacing of 2 costs
        // 22 of the width.
        if (barSettings[axis].visibility == ScrollbarVisibility::AutoHideAndExpandViewport)
            gutters[1 - axis] = bars[axis]->GetRect().Size()[1 - axis] + barSettings[axis].spacing;
    }
    return gutters;
}

void ScrollView::MakeRoomForBars() {
    const Vec2 gutters = BarGutters();
    if (gutters == Vec2(0) || roomMadeFor == std::array{GetRect().Size(), content->Size(), gutters}) return;

    // One bar's gutter can make the other bar necessary, so they are taken in turn until it settles.
    Vec2 taken{0};
    Vec2 needed{0};
    viewport->SetAnchors({0, 0}, {1, 1}).SetAnchoredPosition({0, 0});
    do {
        // What is taken never shrinks, so the loop ends: a further pass happens only when another
        // gutter is added.
        taken = glm::max(taken, needed);
        viewport->SetSizeDelta(-taken);
        Layout::Rebuild(content->Owner());
        UpdateBounds();
        needed = gutters * Vec2(IsScrollingNeeded(kVertical), IsScrollingNeeded(kHorizontal));
    } while (needed.x > taken.x || needed.y > taken.y);

    for (const Axis axis : kAxes)
        if (bars[axis] && gutters[axis] != 0) LeaveCorner(bars[axis]->GetRect(), axis, taken[axis]);
    // Stored last, because the rebuild above may have changed the content's size.
    roomMadeFor = {GetRect().Size(), content->Size(), gutters};
}

void ScrollView::UpdateScrollbarVisibility() {
    for (const Axis axis : kAxes)
        if (bars[axis] && barSettings[axis].visibility != ScrollbarVisibility::Permanent)
            bars[axis]->Owner().SetActive(IsScrollingNeeded(axis));
}

void ScrollView::UpdateScrollbars(Vec2 offset) {
    for (const Axis axis : kAxes) {
        if (!bars[axis]) continue;
        const float position = NormalizedPosition()[axis];
        const float length = WholeBounds().value_or(Rect{}).Size()[axis];
        // An offset shortens the handle: with 200 in view, 800 in all and an offset of 40, it gets
        // 160 / 800 = 0.2 instead of 0.25.
        const float shown = viewBounds.Size()[axis] - std::abs(offset[axis]);
        bars[axis]->Show(position, length > 0 ? shown / length : 1);
    }
}
