#include "app/Wiring.h"

#include "platform/services/DesktopServices.h"

void WireGame(World& world, const WiringOptions& options) {
    ProvideDesktopServices(world, {.isBlocking = options.waitsForFetch});
    if (options.beforeScene) options.beforeScene();
    StartGame(options.game);
}
