/*
 * Checks the ledger that remembers gift numbers across a restart and the popup that grants a
 * gift's items and then closes itself. The two meet in the second test, where a click must leave
 * the gift's number in the ledger.
 */
#include <gmock/gmock.h>

#include "data/player/UserData.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/gifts/GiftLedger.h"
#include "progression/gifts/GiftPopup.h"
#include "tests/progression/support/ProgressionWorld.h"

using Brindle::BRPopupManager;

namespace {

TEST(Gifts, EveryEarlierNumberIsRemembered) {
    ProgressionWorld world;
    // Set without Record, so the ledger must also know a number it never recorded itself.
    UserData::SetGiftNumber("before the update");
    GiftLedger::Record("7");
    GiftLedger::Record("8");
    world.Relaunch();
    EXPECT_EQ(UserData::GiftNumber(), "8");
    for (const char* number : {"before the update", "7", "8"}) EXPECT_TRUE(GiftLedger::HasReceived(number));
    // Fails if 7 and 8 are matched as one run of text.
    EXPECT_FALSE(GiftLedger::HasReceived("78"));
}

TEST(Gifts, AnyGiftIsGrantedOnceAndCloses) {
    const struct {
        std::vector<ItemInfo> items;
        std::size_t gains;
        float secondsOpen;
    } cases[] = {
        {{{"Coin", 500}, {"adsfree", 1}}, 2, 3},  {std::vector<ItemInfo>(9, {"Bomb", 1}), 9, 3}, {{}, 0, 0},
        {{{"adsfree", 1}, {"adsfree", 1}}, 2, 0}, {{{"Pony", 1}, {"Coin", -5}}, 0, 0},
    };
    for (const auto& [items, gains, secondsOpen] : cases) {
        ProgressionWorld world;
        Dialog::Open("GiftPopup", GiftPopupParam{items, "7"});
        world.Wait(1);
        // Back must leave the popup open, and the second click below must add no gains.
        world.Back();
        const Button& button = *BRPopupManager::CurrentPopup()->Owner().Find("OnClickReward")->Get<Button>();
        button.onClick();
        button.onClick();
        EXPECT_EQ(world.TakeEvents("Gain").size(), gains);
        EXPECT_TRUE(GiftLedger::HasReceived("7"));

        // Brackets the closing time: with 3, the popup is open at 3 seconds and gone by 3.5.
        world.Wait(secondsOpen);
        EXPECT_TRUE(BRPopupManager::IsOpenedPopup("GiftPopup"));
        world.Wait(0.5f);
        EXPECT_FALSE(BRPopupManager::IsOpenedPopup("GiftPopup"));
    }
}

}  // namespace
