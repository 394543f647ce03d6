/*
 * Stands between screens and AdManagerInterface, turning the different callbacks of two video
 * networks into the same pair for the caller.
 */
#include "widgets/RewardedVideo.h"

#include "data/ads/AdManagerInterface.h"
#include "engine/core/Object.h"
#include "widgets/Dialog.h"

namespace {

// The second network's videos can be skipped; after this long they count all the same.
constexpr float kWatchedEnough = 10;

// A skip at a run time of 10 counts, one at 9.9 does not.
bool CountsAsWatched(ShowCompletionState state) {
    return state == ShowCompletionState::COMPLETED ||
           (state == ShowCompletionState::SKIPPED &&
            AdManagerInterface::GetRewardedRunTime() >= kWatchedEnough);
}

}  // namespace

bool RewardedVideo::IsReady() {
    return AdManagerInterface::IsLoadedRewardedVideoAd();
}

bool RewardedVideo::IsReadyOrAlert() {
    if (IsReady()) return true;
    Dialog::Open("AlertPopup");
    return false;
}

void RewardedVideo::Show(Component& owner, std::function<void()> onWatched, std::function<void()> onEnded) {
    // The owner may be gone before the video ends, so both callbacks test this handle first; the
    // video is tracked regardless. onEnded may be empty, but onWatched is called without a test
    // and must be set.
    const Handle<Component> caller = owner;
    const auto report = [caller, onWatched = std::move(onWatched)](ShowCompletionState state) {
        if (caller && CountsAsWatched(state)) onWatched();
        AdManagerInterface::TrackVideoAd(state);
    };
    const auto end = [caller, onEnded = std::move(onEnded)] {
        if (caller && onEnded) onEnded();
    };
    // Unity's call takes one callback, so the end is reported straight after the result.
    if (AdManagerInterface::IsUnityRewardedVideoAd()) {
        AdManagerInterface::ShowRewardedVideoAd([report, end](ShowCompletionState state) {
            report(state);
            end();
        });
    } else {
        AdManagerInterface::ShowRewardedVideoAd(report, end);
    }
}
