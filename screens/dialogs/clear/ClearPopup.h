#pragma once

#include <array>

#include "data/player/ItemInfo.h"
#include "engine/motion/Routine.h"
#include "widgets/Dialog.h"

class DailyQuestBanner;
class ItemCounterRow;
class Mission;
class ParticleSystem;
class RewardChest;

struct ClearPopupParam {
    int levelNumber = 0;
    int score = 0;
    int star = 0;
    bool isFirstClear = false;
    bool isEdit = false;
    bool isTreasureHunt = false;
    // The stage, from 1.
    int treasureHuntLevelNumber = 0;
    bool isTimeAttack = false;
};

enum class ClearType { Next, Replay, Close, GoTreasureHunt };

// Celebrates a cleared level with its stars and score, and pays what it has earned: coins on every tenth
// level, and the coins and chests of a treasure hunt. It closes with a ClearType.
class ClearPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    static constexpr int kStarCount = 3;

    void BuildLayout() override;
    void BuildStars(Object& panel);
    void BuildChest();
    void ShowReplayButton(bool isShown);
    void ShowClaimButtons(bool withVideo);
    void HideClaimButtons();

    void SetUI();
    void SetBasicForm();
    void SetTreasureHuntForm();
    void SetDailyQuestUI();
    // What a counter shows while the chest is paid but not yet claimed.
    int CountWithoutChest(std::string_view item) const;
    void ShowCoins();
    void CloseChest();
    bool HasChest() const { return !cleared.isEdit && progressPercent == 1; }

    void OnClickNext() { Leave(ClearType::Next); }
    void OnClickReplay() { Leave(ClearType::Replay); }
    void OnClickClose() override { Leave(ClearType::Close); }
    void Leave(ClearType result);
    void OnClickDailyQuest();
    void OnClickClaim();
    void OnClickTripleReward();
    void OnClickClaimForTreasureHunt();

    Routine CoStarAnimation();
    Routine CoRewardAnimation();
    Routine CoTreasureAnimation();
    Routine CoCoinAnimation(bool isTriple);
    Routine CoFlyCoins(Handle<Object> from, int total, float duration);
    Routine CoTreasureHuntAnimation();
    Routine CoTreasureAnimationForTreasureHunt();
    Routine CoCoinAnimationForTreasureHunt(int index, ItemInfo item);

    ClearPopupParam cleared;
    bool isCloseable = false;
    bool isClaim = false;
    float progressPercent = 0;
    int rewardCoin = 0;
    // The balance before this opening's rewards.
    int coinCount = 0;
    std::vector<ItemInfo> itemInfos;

    std::array<Handle<Object>, kStarCount> stars;
    std::array<Handle<ParticleSystem>, kStarCount> particle;
    Handle<Label> score;
    Handle<Object> basicForm;
    Handle<Object> timeAttackForm;
    Handle<Image> progress;
    Handle<GameButton> btnRetry;
    Handle<GameButton> btnNext;
    Handle<Mission> mission;
    Handle<DailyQuestBanner> banner;
    Handle<ItemCounter> coins;
    Handle<ItemCounterRow> inventory;
    Handle<RewardChest> rewardbox;
    Handle<GameButton> btnClaim;
    Handle<GameButton> btnTripleReward;
    Handle<GameButton> btnClaimForTreasureHunt;
};
