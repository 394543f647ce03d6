#pragma once

#include "screens/dialogs/shop/BoosterOffers.h"
#include "widgets/Dialog.h"

struct ItemStorePopupParam {
    BubbleItems item = BubbleItems::None;
    int levelNumber = 0;
};

// Sells one pack of the booster that the player has reached for in a level. Its result is true for a
// purchase.
class ItemStorePopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void OnClickItem();
    void OnClickClose() override;

    const BoosterOffer* offer = kBoosterOffers;
    int levelNumber = 0;

    Handle<Image> icon;
    Handle<Label> itemCount;
    Handle<Label> text;
    Handle<GameButton> buy;
};
