/*
 * Adds the popups to the manager's object, each under a string name. The fixed ones are registered
 * under their class names, while the notices share one class and differ by the name and data
 * passed in.
 */
#include "screens/dialogs/Dialogs.h"

#include "screens/dialogs/clear/ClearPopup.h"
#include "screens/dialogs/level/ContinuePopup.h"
#include "screens/dialogs/level/FailPopup.h"
#include "screens/dialogs/level/PausePopup.h"
#include "screens/dialogs/level/RewardedVideoPopup.h"
#include "screens/dialogs/level/UnlimitedMovesPopup.h"
#include "screens/dialogs/menus/NoticePopup.h"
#include "screens/dialogs/menus/SettingsPopup.h"
#include "screens/dialogs/shop/ItemStorePopup.h"
#include "screens/dialogs/shop/RewardPopup.h"
#include "screens/dialogs/shop/RewardedInterstitialPopup.h"
#include "screens/dialogs/shop/StorePopup.h"

void AddDialogs(Object& manager) {
    Dialog::Add<ClearPopup>(manager, "ClearPopup");
    Dialog::Add<ContinuePopup>(manager, "ContinuePopup");
    Dialog::Add<FailPopup>(manager, "FailPopup");
    Dialog::Add<PausePopup>(manager, "PausePopup");
    Dialog::Add<RewardedVideoPopup>(manager, "RewardedVideoPopup");
    Dialog::Add<UnlimitedMovesPopup>(manager, "UnlimitedMovesPopup");
    Dialog::Add<ItemStorePopup>(manager, "ItemStorePopup");
    Dialog::Add<RewardedInterstitialPopup>(manager, "RewardedInterstitialPopup");
    Dialog::Add<StorePopup>(manager, "StorePopup");
    Dialog::Add<RewardPopup>(manager, "RewardPopup");
    Dialog::Add<SettingsPopup>(manager, "SettingsPopup");
    // One NoticePopup is made for each entry of AllNotices, so a further notice needs an entry
    // there and no line here. The entry gives the dialog its name and is also handed on as its
    // content.
    for (const Notice& notice : AllNotices())
        Dialog::Add<NoticePopup>(manager, std::string(notice.name), notice);
}
