/*
 * Registers the three services under their interfaces. The analytics path comes from the world's
 * setup, so the log lies in that world's data folder.
 */
#include "platform/services/DesktopServices.h"

#include "engine/World.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/services/DesktopNative.h"

void ProvideDesktopServices(World& world, CurlFetcher::Options fetchOptions) {
    world.Provide<NativeBackend>(std::make_shared<DesktopNative>());
    world.Provide<RemoteFetcher>(std::make_shared<CurlFetcher>(fetchOptions));
    world.Provide<AnalyticsSink>(
        std::make_shared<AnalyticsFile>(world.Setup().dataFolder + "/flurrylog.csv"));
}
