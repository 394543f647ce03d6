#pragma once

#include "widgets/Dialog.h"

enum class REWARDEDVIDEOPOPUP_RESULT { ADDTHREEMOVE, QUIT };

// Offers three more moves for a video. It takes no parameter; the play screen adds the moves.
class RewardedVideoPopup : public Dialog {
private:
    void BuildLayout() override;
    void OnClickWatchAd();
    void OnClickClose() override;
};
