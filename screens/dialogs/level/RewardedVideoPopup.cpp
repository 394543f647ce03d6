/*
 * Grants the moves only through the video's reward callback; when no video is ready, the dialog
 * stays open.
 */
#include "screens/dialogs/level/RewardedVideoPopup.h"

#include "widgets/RewardedVideo.h"

void RewardedVideoPopup::OnClickWatchAd() {
    if (!AcceptPress()) return;
    if (RewardedVideo::IsReadyOrAlert())
        WatchVideo([this] { Hide(REWARDEDVIDEOPOPUP_RESULT::ADDTHREEMOVE); });
}

void RewardedVideoPopup::OnClickClose() {
    if (AcceptPress()) Hide(REWARDEDVIDEOPOPUP_RESULT::QUIT);
}
