#pragma once

#include <vector>

#include "engine/ui/scroll/ScrollView.h"
#include "framework/scroll/PageIndicator.h"

namespace Brindle {

class IScrollRectSnap {
public:
    virtual ~IScrollRectSnap() = default;
    // A page has become the current one.
    virtual void OnChangeItem(int itemIndex, UiRect& item) = 0;
    // A refresh has found this page.
    virtual void OnUpdateItem(int itemIndex, UiRect& item) = 0;
};

// Turns the horizontal scroll view on its object into a pager. The pages are the active children of the
// content; after a drag the nearest one glides to the middle, and a flick or a notch of the wheel turns one.
class BRHorizontalScrollRectSnap : public Component, public DragHandler, public WheelHandler {
public:
    using ChangeItemEvent = Event<int, UiRect&>;

    // Call it after adding, removing, showing or hiding pages.
    void Refresh();
    void Prev(bool immediately) { Turn(-1, immediately); }
    void Next(bool immediately) { Turn(1, immediately); }
    // An index outside the pages is an error that changes nothing.
    void Move(int index, bool immediately);
    // Null without pages.
    UiRect* GetClosestItem() const;

    // The page that the content is gliding to; null at rest. Setting another page announces it.
    UiRect* TargetItem() const { return targetItem; }
    void SetTargetItem(UiRect* value);

    const PageIndicator& Indicator() const { return indicator; }
    void SetIcons(const Sprite* active, const Sprite* deactive);
    void SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN value);
    void SetIndicatorInterval(float value);
    void SetIndicatorOffset(float value);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    ChangeItemEvent OnChangeItem;
    // An object with an IScrollRectSnap, if any.
    Handle<Object> eventListener;
    // Makes the gap between pages as wide as the margin beside the first.
    bool useScreenSpacing = false;
    // The share of the remaining distance that a frame covers.
    float snapSpeed = 0.5f;
    // A flick lasts at most so many seconds, at a speed of at least so many of the widget's widths a second.
    bool useSwipeBySpeed = true;
    float swipeThresholdTime = 0.2f;
    float swipeSensitivity = 0.3f;

private:
    void Start() override;
    void Update() override;
    Routine CoRefreshAtEndOfFrame();

    // Null unless there is a scroll view with a content.
    ScrollView* SR() const;
    IScrollRectSnap* Listener() const;
    void FindPages(const Object& content);
    void LayOutPages(ScrollView& view);
    void RefreshIndicator();
    void Turn(int pages, bool immediately);
    int IndexOf(const UiRect* page) const;
    float RestOffset(const UiRect& page) const;

    std::vector<Handle<UiRect>> items;
    Handle<UiRect> targetItem;
    PageIndicator indicator;
    int lastIndex = 0;
    double beginTime = 0;
    float beginPosX = 0;
    // Touch pads send a notch in many small parts.
    float wheelTurn = 0;
};

}  // namespace Brindle
