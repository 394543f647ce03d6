/*
 * Installs the desktop's services and then the house ads, runs the caller's hook, and starts the
 * game last.
 */
#include "app/Wiring.h"

#include "platform/services/DesktopServices.h"
#include "screens/ads/HouseAds.h"

void WireGame(World& world, const WiringOptions& options) {
    ProvideDesktopServices(world, {.isBlocking = options.waitsForFetch});
    HouseAds::Install(world);
    if (options.beforeScene) options.beforeScene();
    StartGame(options.game);
}
