#pragma once

#include <string>

#include "framework/json/JsonField.h"

// The build's settings, from "config.json" among the assets.
struct AppConfig {
    struct AdUnit {
        std::string unitId;
        std::string testUnitId;  // For development builds.

        const std::string& Id(bool isDebugBuild) const { return isDebugBuild ? testUnitId : unitId; }
        void Describe(Brindle::JsonMembers& members) { members("unitId", unitId)("testUnitId", testUnitId); }
    };

    struct Ads {
        bool enabled = true;
        std::string gameId;
        AdUnit banner;
        AdUnit interstitial;
        AdUnit rewardedVideo;
        AdUnit rewardedInterstitial;

        void Describe(Brindle::JsonMembers& members);
    };

    struct Links {
        std::string store;
        std::string otherTitleStore;
        std::string privacyPolicy;
        std::string privacyPolicyKorea;
        std::string supportMail;
        std::string supportPage;  // For a build without a support address.

        void Describe(Brindle::JsonMembers& members);
    };

    // Read at first use; a file that cannot be read is logged and gives the defaults. A program may override
    // a setting before the game starts.
    static AppConfig& Get();

    std::string remoteConfigUrl;  // Empty: nothing is fetched.
    std::string analyticsKey;
    std::string hiddenDeviceId;  // The device on which lost progress is put back at start-up; empty: none.
    Ads ads;
    Links links;

    void Describe(Brindle::JsonMembers& members);
};
