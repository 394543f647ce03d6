#pragma once

#include "engine/motion/Routine.h"
#include "widgets/Dialog.h"

// Counts down to a video that pays coins, for a player who has left a store too poor to buy. No parameter, no
// result.
class RewardedInterstitialPopup : public Dialog {
public:
    static constexpr int kRewardCoins = 100;
    static constexpr int kOfferBelowCoins = 200;

    // Opens it if the player is online, sees ads, has cleared the first package, is short of coins and has
    // not had these yet. False when it has not opened.
    static bool Offer(int belowCoins = kOfferBelowCoins);

    void OnWillEnter(const std::any& param) override;
    void OnWillLeave() override;

private:
    void BuildLayout() override;
    void OnClickClose() override;
    void OnEscape() override;
    void ShowRewardedInterstitial();
    Routine CoTimer();
    Routine CoGetAnimation(int total);

    Handle<ItemCounter> coins;
    Handle<Object> effectStartPos;
    Handle<Label> counter;
};
