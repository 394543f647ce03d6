/*
 * Buys, arms and shoots boosters by tapping the play screen of a whole game, and reads the results
 * from the item counts, the moves left and the reported events. Each test starts with the levels
 * before its own cleared, which decides what is unlocked. Coins are then set to an exact sum, so
 * that prices show as differences.
 */
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/PlayPage.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tools/driver/GameState.h"

using namespace testing;

namespace {

constexpr int kMoves = 12;

PlayedGame::Options Before(int levelNumber) {
    return {.cleared = levelNumber - 1, .boards = {{levelNumber, TestBoard::Long(kMoves)}}};
}

// Spends whatever the player holds before granting the sum, so the balance is exact and does not
// depend on the starting coins.
void SetCoins(int coins) {
    InventoryData::Use(ItemId::kCoin, InventoryData::GetItemCount(ItemId::kCoin), "test");
    InventoryData::Gain(ItemId::kCoin, coins, "test");
}

BubbleType Armed() {
    return GameState::CurrentPlayPage()->puzzle->CurrentItemType();
}

TEST(Boosters, EachBallIsBoughtOnceArmedAndShotWithoutAMove) {
    const std::tuple<std::string, BubbleType, int> balls[] = {
        {ItemId::kFirecracker, BubbleType::Firecracker, 300},
        {ItemId::kBomb, BubbleType::Bomb, 200},
        {ItemId::kLineBurster, BubbleType::LineBurster, 200},
        {ItemId::kRainbow, BubbleType::Rainbow, 100}};
    for (const auto& [item, ball, price] : balls) {
        SCOPED_TRACE(item);
        PlayedGame game(Before(22));
        game.Play(22);
        SetCoins(1000);
        const int owned = game.Count(item);
        game.Click("OnClick" + item);
        // The second tap must not buy again: the firecracker leaves 1000 - 300 = 700 coins, where
        // two purchases would leave 400.
        game.DoubleTap("OnClickItem");
        game.Run("wait 4");
        EXPECT_EQ(game.Count(ItemId::kCoin), 1000 - price);
        EXPECT_EQ(Armed(), ball);

        game.Click("OnClickItemCancel");
        EXPECT_EQ(Armed(), BubbleType::Normal);
        EXPECT_EQ(game.Number("moves"), kMoves);

        game.Click("OnClick" + item);
        game.Run("shoot 90");
        // A purchase brings three and the shot takes one, hence two more than before. Arming and
        // cancelling cost nothing.
        EXPECT_EQ(game.Count(item), owned + 2);
        EXPECT_EQ(game.Number("moves"), kMoves);
    }
}

TEST(Boosters, UnlimitedMovesNeedASecondTapAfterBuyingAndAreUsedOnce) {
    PlayedGame game({.cleared = 41, .boards = {{42, {.starScores = {900000, 900001, 900002}}}}});
    game.Play(42);
    SetCoins(500);
    game.Click("OnClickUnlimitedMoves");
    game.Click("OnClickItem");
    game.Run("wait 4");
    EXPECT_EQ(game.Count(ItemId::kCoin), 0);
    EXPECT_EQ(game.Number("moves"), TestBoard().moves);

    // With the bought one this makes two, so a single use leaves 1. If the double tap or the four
    // taps after it used another, the count would be 0.
    InventoryData::Gain(ItemId::kUnlimitedMoves, 1, "test");
    game.Click("OnClickUnlimitedMoves");
    game.DoubleTap("OnClickOK");
    for (int tries = 0; tries < 4; ++tries) {
        game.Click("OnClickUnlimitedMoves");
        EXPECT_THAT(game.Dialogs(), IsEmpty());
    }
    EXPECT_EQ(game.Count(ItemId::kUnlimitedMoves), 1);

    game.Run("shoot 90");
    EXPECT_THAT(game.Sent("Level"), ElementsAre(AllOf(StartsWith("RemainCount=UM,"), HasSubstr("Star=3,"))));
}

TEST(Boosters, ALockedOneDoesNothingHoweverManyThePlayerHas) {
    PlayedGame game(Before(16));
    game.Play(16);
    // Owning the item is not enough: level 16 is still below the 17 shown on the lock.
    InventoryData::Gain(ItemId::kLineBurster, 1, "test");
    for (const char* button : {"OnClickLineBurster", "OnClickUnlimitedMoves"}) game.Click(button);
    EXPECT_EQ(Armed(), BubbleType::Normal);
    EXPECT_THAT(game.Dialogs(), IsEmpty());
    EXPECT_THAT(game.Labels(), AllOf(IsSupersetOf({"Lv.17", "Lv.20", "Lv.40"}), Not(Contains("Lv.9"))));
}

TEST(Boosters, AChargedFirecrackerIsFreeAndCannotBePutBack) {
    PlayedGame game(Before(8));
    game.Play(8);
    // Charges the firecracker directly, without the play that would earn it.
    GameState::CurrentPlayPage()->puzzle->hasFirecrackerBubble = true;
    game.Click("OnClickFirecracker");
    EXPECT_EQ(Armed(), BubbleType::Firecracker);
    EXPECT_FALSE(game.CanTap("OnClickItemCancel"));
    EXPECT_FALSE(UserData::IsFirstFirecrackerBooster());
    game.Run("shoot 90");
    EXPECT_THAT(game.Sent("Use"), IsEmpty());
}

TEST(Boosters, APlayerWhoLeavesTheStoreShortOfCoinsIsOfferedSome) {
    // The offer depends on the price of the item looked at: 150 coins are short of the bomb's 200,
    // 250 are enough for it, and 250 are short of the 500 for unlimited moves.
    const std::tuple<int, const char*, bool> cases[] = {
        {150, "OnClickBomb", true}, {250, "OnClickBomb", false}, {250, "OnClickUnlimitedMoves", true}};
    PlayedGame game(Before(42));
    game.Play(42);
    for (const auto& [coins, button, isOffered] : cases) {
        SetCoins(coins);
        game.Click(button);
        game.Click("OnClickClose");
        EXPECT_THAT(game.Dialogs(), Contains("RewardedInterstitialPopup").Times(isOffered))
            << coins << button;
        game.Run("dismiss");
    }
}

}  // namespace
