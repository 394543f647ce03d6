#include "screens/dialogs/level/RewardedVideoPopup.h"

#include "widgets/RewardedVideo.h"

void RewardedVideoPopup::OnClickWatchAd() {
    if (!AcceptPress()) return;
    if (RewardedVideo::IsReady())
        WatchVideo([this] { Hide(REWARDEDVIDEOPOPUP_RESULT::ADDTHREEMOVE); });
    else
        Open("AlertPopup");
}

void RewardedVideoPopup::OnClickClose() {
    if (AcceptPress()) Hide(REWARDEDVIDEOPOPUP_RESULT::QUIT);
}
