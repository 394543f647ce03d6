/*
 * Serves settings as texts by key, taken from a JSON object that is fetched from the configured
 * address and cached on disk. Init starts a sync, in which ActivateCache puts the cached values to
 * use and says whether they are recent enough to do without a fetch. Otherwise OnFetched replaces
 * them and writes the cache anew. A failed fetch leaves the values as they were, and the sync
 * still counts as ended.
 */
#include "data/remote/FirebaseRemoteConfigCustom.h"

#include <nlohmann/json.hpp>

#include "data/AppConfig.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/storage/BackgroundWriter.h"

namespace {

using Json = nlohmann::ordered_json;
using Values = FirebaseRemoteConfigCustom::Values;

constexpr std::int64_t kCacheSeconds = 12 * DateTime::kHour;
// Writing a value back out as text recurses.
constexpr int kMaxNesting = 32;

std::string CachePath() {
    return World::Current().Setup().dataFolder + "/remoteConfig.json";
}

Json Parse(const std::string& text) {
    // Throwing from the callback stops the parse at depth 33, before `dump` could recurse through
    // such a value.
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kMaxNesting) throw std::runtime_error("it is nested too deeply");
        return true;
    });
}

// An operator may write an array as such or inside a text.
Values ValuesOf(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
    Values values;
    for (const auto& [key, value] : document.items()) {
        // The array [1, 2] and the text "[1,2]" both become [1,2]. A null is left out, so that
        // Value answers with the built-in one.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

void WriteCache(const std::string& url, const Values& values) {
    const Json cache{{"url", url}, {"fetchedAt", World::GetDevice().UnixTime()}, {"values", values}};
    // The path and the document are captured by value, so the job asks nothing of the World when
    // it runs.
    BackgroundWriter::Get().Post([files = World::Current().Setup().files, path = CachePath(), cache] {
        files->Replace(path, cache.dump());
    });
}

}  // namespace

void FirebaseRemoteConfigCustom::Init() {
    isFirebaseSync = false;
    gate.Reset();
    FirebaseSync();
}

std::string FirebaseRemoteConfigCustom::Value(const std::string& key, const std::string& builtIn) const {
    const auto found = active.find(key);
    return found == active.end() ? builtIn : found->second;
}

void FirebaseRemoteConfigCustom::FirebaseSync() {
    const std::string url = AppConfig::Get().remoteConfigUrl;
    auto* fetcher = World::Service<RemoteFetcher>();
    // The cache is tried before the fetcher is tested, so that even an old one serves where
    // nothing can be fetched.
    if (url.empty() || ActivateCache(url) || !fetcher) {
        // The sync ends on a later frame whether or not there is anything to wait for.
        gate.Wrap([this] { isFirebaseSync = true; })();
        return;
    }
    fetcher->Fetch(url,
                   gate.Wrap([this, url](const RemoteFetcher::Result& result) { OnFetched(url, result); }));
}

bool FirebaseRemoteConfigCustom::ActivateCache(const std::string& url) {
    try {
        const std::optional<std::string> text = World::GetFiles().Read(CachePath());
        if (!text) return false;
        const Json cache = Parse(*text);
        if (cache.at("url") != url) return false;
        // Set before the age is looked at: old values serve until the fetch answers, and beyond
        // that if it fails.
        active = ValuesOf(cache.at("values"));
        const auto fetchedAt = cache.at("fetchedAt").get<std::int64_t>();
        const std::int64_t now = World::GetDevice().UnixTime();
        // A cache of 1 hour is enough, one of 12 hours is not. A time in the future, as after the
        // clock was set back, also leads to a fetch.
        return fetchedAt <= now && fetchedAt > now - kCacheSeconds;
    } catch (const std::exception& error) {
        Log::Warning("{} is ignored: {}", CachePath(), error.what());
        return false;
    }
}

void FirebaseRemoteConfigCustom::OnFetched(const std::string& url, const RemoteFetcher::Result& result) {
    isFirebaseSync = true;
    try {
        if (!result.error.empty()) throw std::runtime_error(result.error);
        // Assigned only once the whole reply has been parsed, so a malformed one changes nothing.
        active = ValuesOf(Parse(result.body));
        WriteCache(url, active);
    } catch (const std::exception& error) {
        Log::Warning("No remote values from {}: {}", url, error.what());
    }
}
