#pragma once

#include <array>

#include "screens/dialogs/shop/BoosterOffers.h"
#include "widgets/Dialog.h"
#include "widgets/ItemCounterRow.h"

// The shop: packs of boosters for coins, each flying to its counter as it is bought. No parameter, no result.
class StorePopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;
    void OnWillLeave() override;

private:
    void BuildLayout() override;
    Object& BuildRow(const BoosterOffer& offer, float y);
    void ShowList();
    void OnClickItem();
    void BuyItem(const BoosterOffer& offer);
    void OnClickClose() override;
    void OnEscape() override;
    void OnChangedItem(std::string_view itemId, int count);
    Routine CoGetAnimation(std::string item, Handle<Object> start);

    bool isBuy = false;
    int arrivals = 0;

    Handle<ItemCounterRow> counters;
    Handle<Object> itemScrollView;
    // In the order of the offers.
    std::array<Handle<Object>, std::size(kBoosterOffers)> itemStartPos;
    Handle<Object> note;
};
