#pragma once

#include <string>

// The values that are set from a server, as texts. Until a sync has ended, and for a key that the server
// leaves out, a getter answers the built-in default or else the empty text.
class RemoteConfigCustom {
public:
    // Starts a sync.
    static void Init();
    // True once the sync has ended, also when it failed.
    static bool IsRemoteConfigSync();

    // Bare JSON arrays of the records in RemoteRecords.h.
    static std::string GetServerInterstitialRate();
    static std::string GetServerRewardedVideoRate();
    static std::string GetRestoreUserInfos();
    static std::string GetGiftUserInfos();

    // An app older than this must update.
    static std::string GetVersion();
    static std::string GetReleaseVersion();
};
