/*
 * Guards loading and showing with a flag each, so overlapping calls start nothing twice. Request
 * leaves `isLoaded` as it is until the answer arrives, while LoadAd clears it first.
 */
#include "data/ads/UnityVideo.h"

void UnityVideo::LoadAd() {
    isLoaded = false;
    Request();
}

void UnityVideo::Show(AdResultCallback callback) {
    if (std::exchange(isShowing, true)) return CallOnce(callback, ShowCompletionState::UNKNOWN);
    completeCallback = std::move(callback);
    network.Show(placement,
                 gate.Wrap([this](std::optional<ShowCompletionState> state) { OnShowEnded(state); }));
}

void UnityVideo::Request() {
    if (std::exchange(isLoading, true)) return;
    network.Load(placement, gate.Wrap([this](bool hasLoaded) {
        isLoading = false;
        isLoaded = hasLoaded;
    }));
}

// The callback comes last, because it may stop the ads and so destroy this wrapper.
void UnityVideo::OnShowEnded(std::optional<ShowCompletionState> state) {
    isShowing = false;
    // No state means the video could not be shown; clearing `isLoaded` lets the next readiness
    // check request another.
    if (state) {
        Request();
    } else {
        isLoaded = false;
    }
    CallOnce(completeCallback, state.value_or(ShowCompletionState::UNKNOWN));
}
