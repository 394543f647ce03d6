/*
 * Turns a scroll view into a pager that comes to rest on one page at a time. Refresh collects the
 * active children of the content, lays them out in a row and updates the indicator; it must run
 * again when the pages change. Drags, flicks, the wheel and Move all end in SetTargetItem, which
 * announces a change of page, and Update then glides the content toward targetItem and clears it
 * on arrival. lastIndex keeps the page last announced, while targetItem is set only while a glide
 * is due.
 */
#include "framework/scroll/BRHorizontalScrollRectSnap.h"

#include <utility>

#include "engine/World.h"
#include "engine/core/GetOrAdd.h"
#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/layout/StackLayoutGroup.h"

namespace Brindle {
namespace {

// A glide that is this near has arrived.
constexpr float kArrival = 1;

}  // namespace

void BRHorizontalScrollRectSnap::Refresh() {
    ScrollView* view = SR();
    if (!view) return;
    // Update moves the content itself, so the view's own limits, inertia and wheel scrolling would
    // work against it.
    view->movementType = MovementType::Unrestricted;
    view->inertia = false;
    view->scrollSensitivity = 0;
    FindPages(view->content->Owner());
    LayOutPages(*view);
    // The page that was current stays in view, or the last one when the pages now end before it, so that
    // what shows is always what was announced.
    if (IndexOf(targetItem) < 0) targetItem = nullptr;
    if (!targetItem && !items.empty()) Move(std::min(lastIndex, static_cast<int>(items.size()) - 1), true);
    RefreshIndicator();
}

void BRHorizontalScrollRectSnap::Move(int index, bool immediately) {
    if (index < 0 || index >= std::ssize(items)) {
        Log::Error("The pager '{}' has no page {}: it has {}", Owner().Name(), index, items.size());
        return;
    }
    if (immediately && SR()) SR()->content->SetAnchoredPosition({RestOffset(*items[index]), 0});
    SetTargetItem(items[index]);
}

UiRect* BRHorizontalScrollRectSnap::GetClosestItem() const {
    if (items.empty() || !SR()) return nullptr;
    const float x = SR()->content->AnchoredPosition().x;
    return *std::ranges::min_element(
        items, {}, [&](const Handle<UiRect>& page) { return std::abs(x - RestOffset(*page)); });
}

void BRHorizontalScrollRectSnap::SetTargetItem(UiRect* value) {
    // Set even when the page is unchanged, so a short drag glides back without an announcement.
    targetItem = value;
    if (!value) return;
    const int index = IndexOf(value);
    // Recorded first, as a listener may go on to another page.
    if (std::exchange(lastIndex, index) == index) return;
    indicator.Update(index);
    OnChangeItem(index, *value);
    if (IScrollRectSnap* listener = Listener()) listener->OnChangeItem(index, *value);
}

void BRHorizontalScrollRectSnap::SetIcons(const Sprite* active, const Sprite* deactive) {
    indicator.activeIcon = active;
    indicator.deactiveIcon = deactive;
    RefreshIndicator();
}

void BRHorizontalScrollRectSnap::SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN value) {
    if (std::exchange(indicator.align, value) != value) RefreshIndicator();
}

void BRHorizontalScrollRectSnap::SetIndicatorInterval(float value) {
    if (std::exchange(indicator.interval, value) != value) RefreshIndicator();
}

void BRHorizontalScrollRectSnap::SetIndicatorOffset(float value) {
    if (std::exchange(indicator.offset, value) != value) RefreshIndicator();
}

void BRHorizontalScrollRectSnap::OnBeginDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    // Without this, Update would keep pulling the content away from the finger.
    targetItem = nullptr;
    beginTime = World::Time();
    beginPosX = event.position.x;
}

void BRHorizontalScrollRectSnap::OnEndDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    const auto elapsed = static_cast<float>(World::Time() - beginTime);
    const float leftward = beginPosX - event.position.x;
    // In units per second: a width of 1000 and a swipeSensitivity of 0.5 give 500, so a drag of
    // 0.2 seconds must cover at least 100 to turn the page. A drag without movement is excluded,
    // as with no time elapsed 0 >= 0 would hold.
    const float flickSpeed = UiRect::Of(Owner()).Size().x * swipeSensitivity;
    if (useSwipeBySpeed && elapsed <= swipeThresholdTime && leftward != 0 &&
        std::abs(leftward) >= flickSpeed * elapsed)
        Turn(leftward < 0 ? -1 : 1, false);
    else
        SetTargetItem(GetClosestItem());
}

void BRHorizontalScrollRectSnap::OnScroll(const PointerEvent& event) {
    if (!SR() || SR()->IsDragging()) return;
    wheelTurn -= event.wheel.x + event.wheel.y;
    // Small wheel steps add up: three of -0.4 reach 1.2 and turn one page forward, and the count
    // restarts at 0.
    if (std::abs(wheelTurn) >= 1) Turn(std::exchange(wheelTurn, 0.0f) < 0 ? -1 : 1, false);
}

void BRHorizontalScrollRectSnap::Start() {
    StartRoutine(CoRefreshAtEndOfFrame());
}

void BRHorizontalScrollRectSnap::Update() {
    const ScrollView* view = targetItem && !items.empty() ? SR() : nullptr;
    if (!view) return;
    UiRect& content = *view->content;
    const float x = content.AnchoredPosition().x;
    const float rest = RestOffset(*targetItem);
    if (std::abs(x - rest) < kArrival) {
        content.SetAnchoredPosition({rest, 0});
        targetItem = nullptr;
        return;
    }

    // Content that was pulled past an end comes back to that end first.
    const float farEnd = std::min(view->ViewRect().Size().x - content.Size().x, rest);
    const float goal = x > kArrival ? 0 : x < farEnd - kArrival ? farEnd : rest;
    // Each update covers the same share of what is left: with snapSpeed 0.2, a glide from 0 to
    // -900 passes -180 and then -324.
    content.SetAnchoredPosition({Lerp(x, goal, std::clamp(snapSpeed, 0.0f, 1.0f)), 0});
}

Routine BRHorizontalScrollRectSnap::CoRefreshAtEndOfFrame() {
    co_await EndOfFrame{};
    Refresh();
}

ScrollView* BRHorizontalScrollRectSnap::SR() const {
    auto* view = Owner().Get<ScrollView>();
    return view && view->content ? view : nullptr;
}

IScrollRectSnap* BRHorizontalScrollRectSnap::Listener() const {
    return eventListener ? eventListener->Get<IScrollRectSnap>() : nullptr;
}

void BRHorizontalScrollRectSnap::FindPages(const Object& content) {
    items.clear();
    // Copied, as the listener may add or remove children while the loop runs.
    for (Object* child : std::vector(content.Children())) {
        if (!child->IsActiveSelf()) continue;
        UiRect& page = UiRect::Of(*child);
        if (IScrollRectSnap* listener = Listener())
            listener->OnUpdateItem(static_cast<int>(items.size()), page);
        items.emplace_back(page);
    }
}

void BRHorizontalScrollRectSnap::LayOutPages(ScrollView& view) {
    Object& content = view.content->Owner();
    view.content->SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft)
        .SetPivot(Anchor::kLeft)
        .SetSizeDelta({0, 0})
        .SetAnchoredPosition({view.content->AnchoredPosition().x, 0});
    GetOrAdd<SizeFitter>(content).fit = SizeFitter::Fit::Width;
    auto& row = GetOrAdd<HorizontalLayoutGroup>(content);
    row.childAlignment = Anchor::kLeft;
    row.controlWidth = row.controlHeight = false;

    if (!items.empty()) {
        const auto marginBeside = [&](const UiRect& page) {
            // A page 800 wide in a view of 1000 gets 100 on each side and so stands centred.
            return std::trunc((view.ViewRect().Size().x - page.Size().x) / 2);
        };
        row.padding.left = marginBeside(*items.front());
        row.padding.right = marginBeside(*items.back());
        // With those numbers the next page starts at 100 + 800 + 100 = 1000, just outside the
        // view.
        if (useScreenSpacing) row.spacing = row.padding.left;
    }
    // RestOffset reads the pages' positions, so they must be current before Refresh goes on to
    // Move.
    Layout::Rebuild(content);
}

void BRHorizontalScrollRectSnap::RefreshIndicator() {
    indicator.Refresh(Owner(), static_cast<int>(items.size()), lastIndex);
}

void BRHorizontalScrollRectSnap::Turn(int pages, bool immediately) {
    // Starting from the target of a running glide lets quick turns add up; at rest the closest
    // page is the start.
    const int from = IndexOf(targetItem ? targetItem.Get() : GetClosestItem());
    if (from < 0) return;
    const int to = std::clamp(from + pages, 0, static_cast<int>(items.size()) - 1);
    Move(to, immediately && to != from);
}

int BRHorizontalScrollRectSnap::IndexOf(const UiRect* page) const {
    const auto found = std::find(items.begin(), items.end(), page);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Where the content is when the page stands in the place of the first.
float BRHorizontalScrollRectSnap::RestOffset(const UiRect& page) const {
    // With the first page at 500 and this one at 1400, the content rests at -900.
    return items.front()->AnchoredPosition().x - page.AnchoredPosition().x;
}

}  // namespace Brindle
