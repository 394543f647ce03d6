/*
 * Drives the inventory through Gain and Use and checks three results of a change: the stored
 * count, what listeners hear and which analytics events are sent. Each test starts up its own
 * PlayerWorld before the first change, and takes the events from that world afterwards.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "tests/data/support/PlayerWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Inventory, AChangeCountsForTheWeeklyQuestsAndIsAnnounced) {
    PlayerWorld world;
    world.StartUp();
    std::string heard;
    InventoryData::OnWeeklyQuestProgress().Add(
        [&](int quest, int count) { heard += fmt::format("quest {}+{}, ", quest, count); });
    InventoryData::OnChangedItem().Add([&](std::string_view item, int count) {
        heard += fmt::format("{} {} to {}", item, count, InventoryData::GetItemCount(item));
    });
    // The steps share one inventory, so each expected total builds on the steps before: 20 coins
    // less 30 give -10. An empty text means that neither listener was called, as for a count of 0
    // or -1.
    const struct {
        decltype(&InventoryData::Gain) change;
        const char* item;
        int count;
        const char* from;
        const char* expected;
    } steps[] = {
        {InventoryData::Gain, "Coin", 0, "Store", ""},
        {InventoryData::Gain, "Pearl", 1, "Store", ""},
        {InventoryData::Gain, "Coin", 20, "Store", "quest 3+20, Coin 20 to 20"},
        {InventoryData::Gain, "Bomb", 3, "ItemStore_12", "quest 7+1, Bomb 3 to 3"},
        {InventoryData::Gain, "Rainbow", 3, "Store", "quest 7+1, Rainbow 3 to 3"},
        {InventoryData::Gain, "Bomb", 3, "gift", "Bomb 3 to 6"},
        {InventoryData::Use, "Bomb", -1, "Level_3", ""},
        {InventoryData::Use, "Bomb", 2, "Level_3", "quest 6+2, Bomb 2 to 4"},
        {InventoryData::Use, "Coin", 30, "Store", "Coin 30 to -10"},
        {InventoryData::Use, "Pearl", 1, "Store", "Pearl 1 to -1"},
    };
    for (const auto& [change, item, count, from, expected] : steps) {
        change(item, count, from);
        // The exchange empties the text, so that each step is compared with its own announcements
        // only.
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
    // The zero gain and the gained Pearl send no event, which leaves four of the six gains.
    EXPECT_EQ(world.TakeEvents("Gain").size(), 4);
    // The first Use event is that of the two bombs, as the step with -1 sent none. Its totals are
    // those after the change: 6 - 2 = 4 bombs.
    EXPECT_EQ(world.TakeEvents("Use").at(0),
              "From=Level_3,ItemID=Bomb,Count=2,Coin=20,Rainbow=3,LineBurster=0,Firecracker=0,Bomb=4,"
              "UnlimitedMoves=0,");
}

TEST(Inventory, CountsSaturateUnderBothRules) {
    for (const char* version : {PlayerWorld::kLegacyVersion, PlayerWorld::kFileVersion}) {
        PlayerWorld world;
        world.StartUp(version);
        for (int i = 0; i < 2; ++i) InventoryData::Gain("Coin", INT_MAX, "gift");
        EXPECT_EQ(InventoryData::GetItemCount("Coin"), INT_MAX);
        // The first use leads from INT_MAX to 0 and the second to -INT_MAX; the third would
        // overflow and stops at INT_MIN.
        for (int i = 0; i < 3; ++i) InventoryData::Use("Coin", INT_MAX, "Store");
        EXPECT_EQ(InventoryData::GetItemCount("Coin"), INT_MIN);
    }
}

TEST(Inventory, ADevelopmentBuildSendsOnlyBugs) {
    PlayerWorld world(1, {.isDevelopmentBuild = true});
    world.StartUp();
    InventoryData::Gain("Coin", 5, "gift");
    // A bug report passes where the gain before it is held back, and it is counted as well.
    AppState::ReportBug("CoMatch", "oops", {{"Level", "3"}});
    EXPECT_THAT(world.TakeEvents("Gain"), IsEmpty());
    EXPECT_THAT(world.TakeEvents("BUG"), ElementsAre("From=CoMatch,E=oops,Level=3,"));
    EXPECT_EQ(AppState::Get().flurryHelper.BugCount(), 1);
}

}  // namespace
