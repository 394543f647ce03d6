#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace Brindle {

enum class ITEM_INDICATOR_ALIGN { DISABLE, TOP, BOTTOM };

// The row of icons by which a pager shows how many pages it has and which is current.
class PageIndicator {
public:
    // Lays the row out at an edge of `pager`. Icons are made as needed and kept.
    void Refresh(Object& pager, int pageCount, int current);
    void Update(int current);

    ITEM_INDICATOR_ALIGN align = ITEM_INDICATOR_ALIGN::DISABLE;
    const Sprite* activeIcon = nullptr;
    const Sprite* deactiveIcon = nullptr;
    // The gap between icons, and how far the row is pushed out from the edge.
    float interval = 0;
    float offset = 0;

private:
    Image& GetIcon(int index);

    Handle<UiRect> holder;
    std::vector<Handle<Image>> icons;
};

}  // namespace Brindle
