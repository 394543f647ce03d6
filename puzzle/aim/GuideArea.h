#pragma once

#include "framework/pool/BRRecycleItem.h"

// A pooled marker over a cell that the aimed ball would take. It has one look for a bubble and one for an
// empty cell.
class GuideArea : public Brindle::BRRecycleItem {
public:
    static GuideArea& Take(Object& parent);

    void ShowGuideArea() { ShowLook(true); }
    void ShowGuideAreaEmpty() { ShowLook(false); }

private:
    void OnCreate() override;
    void ShowLook(bool isFilled);

    Handle<Object> guideArea;
    Handle<Object> guideAreaEmpty;
};
