/*
 * Passes each static call on to the FirebaseRemoteConfigCustom that World::Local hands out, so
 * nothing is kept here. Each getter ties a server key to the text that stands in for it.
 */
#include "data/remote/RemoteConfigCustom.h"

#include "data/remote/FirebaseRemoteConfigCustom.h"
#include "engine/World.h"
#include "framework/native/NativeInterface.h"

namespace {

FirebaseRemoteConfigCustom& Client() {
    return World::Local<FirebaseRemoteConfigCustom>();
}

}  // namespace

void RemoteConfigCustom::Init() {
    Client().Init();
}

bool RemoteConfigCustom::IsRemoteConfigSync() {
    return Client().IsFirebaseSync();
}

std::string RemoteConfigCustom::GetServerInterstitialRate() {
    return Client().Value("interstitial_unit_rate", R"([{"admob":7,"unity":3}])");
}

std::string RemoteConfigCustom::GetServerRewardedVideoRate() {
    return Client().Value("rewardedVideo_unit_rate", R"([{"admob":3,"unity":7}])");
}

std::string RemoteConfigCustom::GetRestoreUserInfos() {
    return Client().Value("restore");
}

std::string RemoteConfigCustom::GetGiftUserInfos() {
    return Client().Value("gift");
}

std::string RemoteConfigCustom::GetVersion() {
    // Without a server value the app's own bundle version is the answer, so an app compared with
    // it is never the older one.
    return Client().Value("version", Brindle::NativeInterface::GetBundleVersion());
}

std::string RemoteConfigCustom::GetReleaseVersion() {
    return Client().Value("release_version");
}
