#include <fmt/core.h>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/ItemInfo.h"
#include "framework/native/NativeInterface.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/PlayedGame.h"

using namespace testing;

namespace {

// A player who stands on level 4, and a server that is asked again at each start.
class Restore : public Test {
protected:
    // The gift's last day is the day of the first such start, unless another is given.
    void StartWith(const std::string& restore, const std::string& giftDueDate = "20260302") {
        server.SetBody(fmt::format(
            R"({{"restore":{},"gift":[{{"adid":"{}","giftNumber":"1","dueDate":"{}","items":[{{"name":"Bomb","amount":1}}]}}]}})",
            restore, adid, giftDueDate));
        game.Run("clock 13");
        game.Restart();
        game.Wait(1);
    }
    static std::string Record(const std::string& device, int lastLevel, int coin) {
        return fmt::format(R"([{{"adid":"{}","lastLevel":{},"coin":{}}}])", device, lastLevel, coin);
    }

    LoopbackServer server;
    PlayedGame game{{.cleared = 3, .remoteUrl = server.Url()}};
    const std::string adid = Brindle::NativeInterface::AdvertiserIdentifier();
};

TEST_F(Restore, FillsInTheMissingLevelsOnceAndTheGiftFollowsTheNotice) {
    AppState::GetLevel(2)->SetStarCount(1);
    StartWith(Record(adid, 42, 500));
    game.Await("RestorePopup");
    EXPECT_THAT(game.Labels(),
                IsSupersetOf({HasSubstr("to level 42. It was restored.\nWe gave you 500 coins.")}));
    EXPECT_THAT(game.Labels(), Contains("43")) << "the map has moved on";
    EXPECT_THAT(game.Dialogs(), Not(Contains("GiftPopup")));
    game.Run("back");
    game.Await("GiftPopup");

    StartWith(Record(adid, 42, 500));
    EXPECT_THAT(game.Dialogs(), Not(Contains("RestorePopup")));
    EXPECT_EQ(game.Number("cleared"), 42);
    EXPECT_EQ(game.Count(ItemId::kCoin), 500);
    EXPECT_EQ(AppState::GetLevel(2)->StarCount(), 1);
    EXPECT_EQ(AppState::GetLevel(42)->StarCount(), 3);
    EXPECT_TRUE(AppState::GetLevel(40)->IsGainReward());
    EXPECT_FALSE(AppState::GetLevel(41)->IsGainReward());
}

TEST_F(Restore, OneThatDoesNotApplyOrCannotBeReadChangesNothing) {
    const std::tuple<std::string, const char*, bool> cases[] = {
        {Record(adid, 4, 500), "20260302", true},
        {Record("another device", 42, 500), "20260310", true},
        {"[]", "20260302", false},
        {"[]", "soon", false},
        {R"("[{")", "20260310", false},
    };
    for (const auto& [restore, dueDate, offersGift] : cases) {
        StartWith(restore, dueDate);
        EXPECT_THAT(game.Dialogs(), Contains("GiftPopup").Times(offersGift)) << restore << dueDate;
        EXPECT_EQ(game.Number("cleared"), 3);
        EXPECT_EQ(game.Count(ItemId::kCoin), 0);
    }
}

}  // namespace
