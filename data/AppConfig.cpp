/*
 * Loads the settings from JSON once per world and hands out that one mutable record, so a change
 * made through Get is seen by later callers. The Describe methods tie JSON keys to fields, and
 * nested records bring their own.
 */
#include "data/AppConfig.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/json/JsonHelper.h"

namespace {

constexpr std::string_view kConfigFile = "config.json";

struct LoadedConfig {
    LoadedConfig() {
        try {
            // When ReadText gives nothing, an empty object is parsed instead. The assignment comes
            // only after parsing has succeeded, so a caught error leaves `config` with its
            // defaults, not half filled.
            config = Brindle::JsonHelper::RecordFromJson<AppConfig>(
                Resources::ReadText(kConfigFile).value_or("{}"));
        } catch (const std::runtime_error& error) {
            Log::Error("{}: {}", kConfigFile, error.what());
        }
    }

    AppConfig config;
};

}  // namespace

AppConfig& AppConfig::Get() {
    return World::Local<LoadedConfig>().config;
}

void AppConfig::Describe(Brindle::JsonMembers& members) {
    members("remoteConfigUrl", remoteConfigUrl)("analyticsKey", analyticsKey)("hiddenDeviceId",
                                                                              hiddenDeviceId);
    members("ads", ads)("links", links);
}

void AppConfig::Ads::Describe(Brindle::JsonMembers& members) {
    members("enabled", enabled)("gameId", gameId)("banner", banner)("interstitial", interstitial);
    members("rewardedVideo", rewardedVideo)("rewardedInterstitial", rewardedInterstitial);
}

void AppConfig::Links::Describe(Brindle::JsonMembers& members) {
    members("store", store)("otherTitleStore", otherTitleStore)("supportMail", supportMail)("supportPage",
                                                                                            supportPage);
    members("privacyPolicy", privacyPolicy)("privacyPolicyKorea", privacyPolicyKorea);
}
