/*
 * Passes the ad's callback to the main queue and holds the owner by a handle while the ad runs.
 */
#include "widgets/Interstitial.h"

#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "engine/core/DispatchQueue.h"
#include "engine/core/Object.h"

void AfterInterstitial(Component& owner, std::function<void()> then) {
    const auto finish = [caller = Handle<Component>(owner), then = std::move(then)] {
        // Stands before the check, so the overlay goes even when the owner has gone.
        AppState::ShowLoadingAd(false);
        if (caller) then();
    };
    AdManagerInterface::ShowInterstitialAd([finish, queue = DispatchQueue::Main()] { queue->Post(finish); });
}
