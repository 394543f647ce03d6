#pragma once

#include <map>
#include <string>

#include "data/MainThreadGate.h"
#include "engine/services/RemoteFetcher.h"

// The client behind RemoteConfigCustom. It fetches one JSON object from the configured address and keeps it
// in the data folder: for twelve hours it is used without asking again, and after that whenever a fetch
// fails.
class FirebaseRemoteConfigCustom {
public:
    using Values = std::map<std::string, std::string>;

    // Starts over, dropping a fetch that is still under way.
    void Init();
    bool IsFirebaseSync() const { return isFirebaseSync; }

    std::string Value(const std::string& key, const std::string& builtIn = {}) const;

private:
    void FirebaseSync();
    // Activates what was last fetched from `url`, and answers whether that is still fresh.
    bool ActivateCache(const std::string& url);
    void OnFetched(const std::string& url, const RemoteFetcher::Result& result);

    bool isFirebaseSync = false;
    Values active;
    MainThreadGate gate;
};
