#include "screens/dialogs/shop/ItemStorePopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void ItemStorePopup::BuildLayout() {
    AddWallet();
    Object& panel = AddPanel({}, {570, 600});
    Object& shine = Parts::Shine(panel, {0, 100}, 300);
    icon = Parts::Picture(shine, "item_rainbow", {}, 160);
    itemCount = Label::Create(shine, {}, Theme::kTitle.Sized(56), {104, -62});
    text = Label::Create(panel, {}, Theme::kBody.Sized(32), {0, -64}, {440, 90});
    buy = GameButton::Text(panel, HANDLER(OnClickItem), ButtonColor::Green, {}, {0, -190}, GameButton::kWide,
                           "item_coin");
    AddCloseButton();
}
