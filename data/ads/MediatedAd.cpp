/*
 * Moves each ad from `held` to `showing`, so loading the next one never touches the one on screen.
 * Loading and showing have a gate each, which lets DisconnectCallback cut off a show while a load
 * goes on.
 */
#include "data/ads/MediatedAd.h"

MediatedAd::MediatedAd(MediatedAdNetwork& network, AdFormat format, std::string unitId)
    : network(network), format(format), unitId(std::move(unitId)) {
    LoadAd();
}

void MediatedAd::LoadAd() {
    held.reset();
    // A call during a request sends nothing; the answer under way will fill `held`.
    if (std::exchange(isLoading, true)) return;
    network.Load(format, unitId, loadGate.Wrap([this](std::shared_ptr<FullScreenAd> ad) {
        isLoading = false;
        held = std::move(ad);
    }));
}

void MediatedAd::Show(AdResultCallback earned, AdCloseCallback closed) {
    if (showing || !IsLoaded()) return CallOnce(closed);
    earnedCallback = std::move(earned);
    closedCallback = std::move(closed);
    showing = std::move(held);
    showing->Show(showGate.Wrap([this](FullScreenAd::Event event) { OnShowEvent(event); }));
}

void MediatedAd::DisconnectCallback() {
    showGate.Reset();
    showing.reset();
    earnedCallback = nullptr;
    closedCallback = nullptr;
}

// The callbacks come last, because one may stop the ads and so destroy this wrapper.
void MediatedAd::OnShowEvent(FullScreenAd::Event event) {
    // A reward does not end the show, so the ad and `closedCallback` stay for the event that does.
    // Any other event counts as the end.
    if (event == FullScreenAd::Event::EarnedReward)
        return CallOnce(earnedCallback, ShowCompletionState::COMPLETED);
    hasFailed = event == FullScreenAd::Event::FailedToShow;
    showing.reset();
    LoadAd();
    CallOnce(closedCallback);
}
