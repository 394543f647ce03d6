/*
 * Runs the popup after a cleared level: OnWillEnter stores the result, SetUI resets the widgets
 * and pays what was earned, and CoStarAnimation then plays the stars, the bar and the chest in
 * turn. Rewards reach the inventory before they are animated, so the counters only catch up with
 * it; the extra coins for a video are granted later, in CoCoinAnimation. A full progressPercent
 * opens a chest, isCloseable keeps the popup open until the chest is done, and isClaim blocks a
 * second claim.
 */
#include "screens/dialogs/clear/ClearPopup.h"

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "engine/draw/ParticleSystem.h"
#include "framework/BRSound.h"
#include "framework/TextMeshEx.h"
#include "progression/achievements/AchievementProgress.h"
#include "progression/missions/DailyQuestPopupType.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "progression/modes/TreasureHuntRules.h"
#include "progression/quests/DailyQuestBanner.h"
#include "progression/quests/DailyQuestManager.h"
#include "puzzle/hud/Mission.h"
#include "screens/dialogs/clear/ClearRewards.h"
#include "screens/dialogs/clear/RewardChest.h"
#include "screens/dialogs/level/LevelTitle.h"
#include "widgets/ItemCounterRow.h"
#include "widgets/Reward.h"
#include "widgets/RewardedVideo.h"

using Brindle::BRSound;
using Brindle::TextMeshEx;
using TreasureHuntRules::kStagesPerChest;
using namespace ClearRewards;

namespace {

constexpr float kEmptyBar = 0.01f;
constexpr float kBarTime = 0.6f;
constexpr float kFirstStarDelay = 0.4f;
constexpr float kBeat = 0.1f;
constexpr float kClaimDelay = 0.2f;
constexpr float kTripledPause = 0.5f;
// How long a counter is left in view after coins, and after a hunt chest's items, have landed on it.
constexpr float kLinger = 0.7f;
constexpr float kChestLinger = 1.2f;
constexpr int kVideoFactor = 3;
// After the chests of these levels the player is asked how they like the game.
constexpr int kReviewLevels[] = {20, 40};

// How full the bar is after `count` steps; the step that earns a chest fills it.
float BarAfter(int count, int stepsPerChest) {
    // With 10 steps per chest, 7 gives 0.7, 20 gives 1 and 23 gives 0.3. A count of 0 reads as
    // full too, so callers that want a starting value must treat 1 as empty.
    const int steps = count % stepsPerChest;
    return steps == 0 ? 1 : static_cast<float>(steps) / static_cast<float>(stepsPerChest);
}

}  // namespace

void ClearPopup::OnWillEnter(const std::any& param) {
    cleared = Brindle::Unbox<ClearPopupParam>(param);
    isClaim = false;
    SetUI();
    AchievementProgress::RequestForClear(cleared.levelNumber);
    SetDailyQuestUI();
}

void ClearPopup::SetUI() {
    title->SetText(LevelTitle(cleared));
    score->SetText(TextMeshEx::FormatNumber(cleared.score));
    // Must stay ahead of the two form methods, which grant coins at once.
    coinCount = InventoryData::GetItemCount(ItemId::kCoin);
    // Also sets isCloseable, so it has to run before the form methods, which clear it when a chest
    // is due.
    CloseChest();
    for (const auto& star : stars) star->SetActive(false);
    // A fill still running from an earlier opening would overwrite the starting value set below.
    Tween::KillAll(progress->Owner());
    // Stays 0 for a time attack and for a repeated level, which keeps HasChest false for them.
    progressPercent = 0;
    itemInfos.clear();

    timeAttackForm->SetActive(cleared.isTimeAttack);
    basicForm->SetActive(!cleared.isTimeAttack);
    mission->Owner().SetActive(cleared.isTreasureHunt);
    const bool isMode = cleared.isTreasureHunt || cleared.isTimeAttack;
    ShowReplayButton(!isMode);
    if (isMode) cleared.star = kStarCount;
    if (cleared.isTreasureHunt) SetTreasureHuntForm();
    if (!isMode) SetBasicForm();
    StartRoutine(CoStarAnimation());
}

// The tenth level's coins are paid now; claiming the chest only shows them.
void ClearPopup::SetBasicForm() {
    int clearLevelCount = GetClearLevelCount();
    if (cleared.isFirstClear) {
        // The count is taken to include this level already. On the 20th the target is 1 and the
        // chest is due; the count then drops to 19, so the bar starts at 0.9.
        progressPercent = BarAfter(clearLevelCount, kLevelsPerChest);
        if (HasChest()) {
            isCloseable = false;
            rewardCoin = CoinsForLevelCount(clearLevelCount);
            Grant({ItemId::kCoin, rewardCoin, fmt::format("Clear_{}", cleared.levelNumber)});
            if (LevelData* level = AppState::GetLevel(cleared.levelNumber)) level->SetIsGainReward(true);
        }
        --clearLevelCount;
    }
    const float start = BarAfter(clearLevelCount, kLevelsPerChest);
    // A start of 1 belongs to a chest already earned, so the bar begins nearly empty: the 21st
    // level starts from 20 at 0.01 and fills to 0.1.
    progress->fillAmount = start == 1 ? kEmptyBar : std::max(start, kEmptyBar);
}

// The stage is stored as cleared already, so its chest is paid now too, and closing the app cannot lose it.
void ClearPopup::SetTreasureHuntForm() {
    const int stage = cleared.treasureHuntLevelNumber;
    ShowCoins();
    mission->eventCountText->SetText(std::to_string(CoinsForStage(stage)));
    Grant({ItemId::kCoin, CoinsForStage(stage), fmt::format("TreasureHuntLevel_{}", stage)});
    progressPercent = BarAfter(stage, kStagesPerChest);
    // Counts the stages before this one, so the first stage after a chest starts from an empty
    // bar.
    progress->fillAmount = static_cast<float>((stage - 1) % kStagesPerChest) / kStagesPerChest;
    if (!HasChest()) return;
    isCloseable = false;
    // Filled only after the stage's own coins are granted, and kept for CountWithoutChest, which
    // needs to know what the chest has added to the balance.
    itemInfos = TreasureHuntHelper::GetRewardItem(stage);
    for (const ItemInfo& item : itemInfos) Grant({item.name, item.amount, "TreasureHunt"});
}

int ClearPopup::CountWithoutChest(std::string_view item) const {
    const auto inChest = std::ranges::find(itemInfos, item, &ItemInfo::name);
    // With 120 coins owned and 20 of them from the chest this gives 100; an item that the chest
    // lacks gives its full balance.
    return InventoryData::GetItemCount(item) - (inChest == itemInfos.end() ? 0 : inChest->amount);
}

void ClearPopup::ShowCoins() {
    coins->Owner().SetActive(true);
    coins->Show(coinCount);
}

void ClearPopup::SetDailyQuestUI() {
    const bool hasCollected = DailyQuestManager::IsCollectQuestBubbles();
    const bool isShown = !cleared.isEdit && (hasCollected || DailyQuestManager::IsQuestLevel());
    banner->Owner().SetActive(isShown);
    if (!isShown) return;
    banner->SetClearPopup();
    if (hasCollected) DailyQuestManager::Save();
}

void ClearPopup::Leave(ClearType result) {
    // Next, Replay and Close all pass through here, so none of them works while a chest is waiting
    // to be claimed.
    if (isCloseable && AcceptPress()) HideAfterInterstitial(result);
}

void ClearPopup::OnClickDailyQuest() {
    if (!AcceptPress()) return;
    Open("DailyQuestPopup", DAILYQUESTPOPUP_TYPE::DAILIES,
         [this](const std::any&) { banner->RefreshClearPopup(); });
}

void ClearPopup::OnClickClaim() {
    if (!isClaim && AcceptPress()) StartRoutine(CoCoinAnimation(false));
}

void ClearPopup::OnClickTripleReward() {
    if (isClaim || !AcceptPress()) return;
    // With no video ready the press only hides this button, and the plain claim is still there.
    if (RewardedVideo::IsReady())
        WatchVideo([this] { StartRoutine(CoCoinAnimation(true)); });
    else
        btnTripleReward->Owner().SetActive(false);
}

void ClearPopup::OnClickClaimForTreasureHunt() {
    if (isClaim || !AcceptPress()) return;
    isClaim = true;
    HideClaimButtons();
    // The items fly side by side, a routine for each; the one with the last index closes the
    // chest.
    for (int i = 0; i < std::ssize(itemInfos); ++i)
        StartRoutine(CoCoinAnimationForTreasureHunt(i, itemInfos[i]));
}

Routine ClearPopup::CoStarAnimation() {
    constexpr float kSwellTime = 0.2f;
    co_await Seconds(kFirstStarDelay);
    // Capped because there are only kStarCount star objects and particle systems.
    for (int i = 0; i < std::min(cleared.star, kStarCount); ++i) {
        Object& star = *stars[i];
        star.SetActive(true);
        star.SetScale(1);
        Tween::Scale(star, 2, kSwellTime);
        co_await Seconds(kSwellTime);
        Tween::Scale(star, 1, kSwellTime).SetEase(Ease::OutBack);
        BRSound::Play("clear_star");
        co_await Seconds(kBeat);
        particle[i]->Play();
    }
    if (cleared.isTreasureHunt)
        co_await CoTreasureHuntAnimation();
    else if (cleared.isFirstClear)
        co_await CoRewardAnimation();
}

Routine ClearPopup::CoRewardAnimation() {
    progress->FillTo(progressPercent, kBarTime);
    co_await Seconds(kBarTime);
    if (!HasChest()) co_return;
    // The full bar has turned into a chest, so it goes back to its empty look.
    progress->fillAmount = kEmptyBar;
    HideClaimButtons();
    BRSound::Play("clear_gift");
    if (cleared.isTreasureHunt)
        co_await CoTreasureAnimationForTreasureHunt();
    else
        co_await CoTreasureAnimation();
}

Routine ClearPopup::CoTreasureAnimation() {
    ShowCoins();
    itemInfos.assign(1, ItemInfo{ItemId::kCoin, rewardCoin});
    rewardbox->Open("wood", itemInfos);
    co_await Seconds(RewardChest::kOpenTime);
    ShowClaimButtons(RewardedVideo::IsReady());
}

Routine ClearPopup::CoCoinAnimation(bool isTriple) {
    constexpr float kFlightTime = 0.7f;
    isClaim = true;
    HideClaimButtons();
    if (isTriple) {
        // SetBasicForm has paid the single reward, so only the other two shares are added here:
        // for 20 coins it grants 40, and the chest then shows 60.
        Grant({ItemId::kCoin, (kVideoFactor - 1) * rewardCoin,
               fmt::format("Clear_Video_{}", cleared.levelNumber)});
        rewardbox->SetAmount(0, kVideoFactor * rewardCoin);
        co_await Seconds(kTripledPause);
    }
    co_await Seconds(kBeat);
    co_await CoFlyCoins(rewardbox->Icon(0), InventoryData::GetItemCount(ItemId::kCoin), kFlightTime);
    co_await Seconds(kLinger);
    CloseChest();
    if (std::ranges::count(kReviewLevels, cleared.levelNumber) && !UserData::IsOpenedReview())
        Open("HavingFunPopup");
}

Routine ClearPopup::CoFlyCoins(Handle<Object> from, int total, float duration) {
    coins->FlyCopy(*from, duration);
    co_await Seconds(duration);
    coins->CountTo(total);
    BRSound::Play("common_getcoin");
}

Routine ClearPopup::CoTreasureHuntAnimation() {
    constexpr float kFlightTime = 1;
    co_await Seconds(kBeat);
    // The chest is paid as well but must not show yet. From 100 coins, stage 7 pays 10, and with
    // 50 more in the chest the counter stops at 110 although 160 are owned.
    co_await CoFlyCoins(mission->eventIcon->Owner(), CountWithoutChest(ItemId::kCoin), kFlightTime);
    TextMeshEx::IncreaseNumberWithAnimation(*mission->eventCountText, 0, ItemCounter::kCountTime);
    co_await Seconds(kLinger);
    co_await CoRewardAnimation();
}

Routine ClearPopup::CoTreasureAnimationForTreasureHunt() {
    static constexpr std::string_view kGrades[] = {"wood", "silver", "gold"};
    const int stage = cleared.treasureHuntLevelNumber;
    coins->Owner().SetActive(false);
    mission->Owner().SetActive(false);
    inventory->Owner().SetActive(true);
    // Each counter starts without the chest's share, so the flight of its item can raise it to the
    // real balance.
    for (const ItemInfo& item : itemInfos) inventory->Of(item.name).Show(CountWithoutChest(item.name));
    // The quotient numbers the chests from 1, so the first is wood, the second silver, and the
    // clamp keeps the third and later ones gold.
    rewardbox->Open(kGrades[std::clamp(stage / kStagesPerChest - 1, 0, 2)], itemInfos);
    co_await Seconds(RewardChest::kOpenTime);
    btnClaimForTreasureHunt->Owner().SetActive(true);
}

Routine ClearPopup::CoCoinAnimationForTreasureHunt(int index, ItemInfo item) {
    const RewardFlight flight{.sound = "common_getcoin"};
    co_await Seconds(kClaimDelay);
    const int total = InventoryData::GetItemCount(item.name);
    co_await inventory->FlyIn(item.name, rewardbox->Icon(index), total, flight);
    // Only the last item's routine goes on to close the chest; the rest end once their item has
    // landed.
    if (index + 1 < std::ssize(itemInfos)) co_return;
    co_await Seconds(kChestLinger);
    CloseChest();
}

void ClearPopup::CloseChest() {
    for (Object* hidden : {&rewardbox->Owner(), &coins->Owner(), &inventory->Owner()})
        hidden->SetActive(false);
    isCloseable = true;
}
