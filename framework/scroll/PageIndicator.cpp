/*
 * Shows one icon for each page in a centred row at the top or bottom of the pager, reusing the
 * icons of earlier calls and marking the current page by its sprite.
 */
#include "framework/scroll/PageIndicator.h"

namespace Brindle {

void PageIndicator::Refresh(Object& pager, int pageCount, int current) {
    if (!holder) holder = UiRect::Create(pager, "Indicator");
    holder->Owner().SetActive(align != ITEM_INDICATOR_ALIGN::DISABLE);
    if (align == ITEM_INDICATOR_ALIGN::DISABLE) return;

    const Vec2 size = deactiveIcon ? deactiveIcon->size : Vec2(0);
    // An icon 20 high with an offset of 5 gives 5, which is -5 at the top and 5 at the bottom.
    const float inward = size.y / 2 - offset;
    const bool atTop = align == ITEM_INDICATOR_ALIGN::TOP;
    holder->SetAnchor(atTop ? Anchor::kTop : Anchor::kBottom)
        .SetAnchoredPosition({0, atTop ? -inward : inward});

    for (const Handle<Image>& icon : icons) icon->Owner().SetActive(false);
    for (int page = 0; page < pageCount; ++page) {
        // Four pages lie at -1.5, -0.5, 0.5 and 1.5 steps from the middle.
        const float fromCenter = static_cast<float>(page) - static_cast<float>(pageCount - 1) / 2;
        Image& icon = GetIcon(page);
        icon.GetRect().SetSize(size).SetAnchoredPosition({fromCenter * (size.x + interval), 0});
        icon.Owner().SetActive(true);
    }
    Update(current);
}

void PageIndicator::Update(int current) {
    for (int page = 0; page < std::ssize(icons); ++page)
        icons[page]->sprite = page == current ? activeIcon : deactiveIcon;
}

Image& PageIndicator::GetIcon(int index) {
    // Refresh asks in rising order, so an index is at most one past the last icon.
    if (index == std::ssize(icons)) {
        icons.emplace_back(UiRect::Create(holder->Owner(), "Icon").Owner().Add<Image>());
        icons.back()->preserveAspect = true;
    }
    return *icons[index];
}

}  // namespace Brindle
