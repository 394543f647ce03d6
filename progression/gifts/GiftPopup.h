#pragma once

#include <string>
#include <vector>

#include "data/player/ItemInfo.h"
#include "widgets/Dialog.h"
#include "widgets/ItemCounterRow.h"

struct GiftPopupParam {
    std::vector<ItemInfo> items;
    std::string giftNumber;
};

// Shows a gift that was sent to this device. Its one button grants the items, records the gift and closes
// it; there is no other way out.
class GiftPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void SetUI();
    void OnEscape() override {}
    void OnClickReward();
    Routine CoAnimationReward(std::string item, Handle<Object> from, int total);

    Handle<ItemCounterRow> counters;
    Handle<Image> box;
    Handle<Label> message;
    Handle<Object> row;
    // One for each item that the row has room for.
    std::vector<Handle<Object>> itemIcons;

    GiftPopupParam gift;
};
