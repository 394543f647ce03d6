/*
 * Forwards each event to the sink, opening the session on first use. Without a sink nothing is
 * sent, but bugs are still counted.
 */
#include "data/analytics/FlurryHelper.h"

#include "data/AppConfig.h"
#include "engine/World.h"

namespace {

constexpr int kContinueSessionMilliseconds = 10000;

}  // namespace

void FlurryHelper::Start() {
    auto* sink = World::Service<AnalyticsSink>();
    // `isStarted` stays false while there is no sink, so a later call can still open the session.
    if (isStarted || !sink) return;
    isStarted = true;
    sink->StartSession({.apiKey = AppConfig::Get().analyticsKey,
                        .reportsCrashes = true,
                        .logsVerbosely = true,
                        .continueMilliseconds = kContinueSessionMilliseconds});
}

void FlurryHelper::LogEvent(std::string_view eventName, const EventParameters& param) {
    if (eventName == kBugEvent) ++bugCount;
    auto* sink = World::Service<AnalyticsSink>();
    if (!sink) return;
    Start();
    // Begun and ended at once, so the event is logged without a meaningful duration.
    sink->BeginTimedEvent(eventName, param);
    sink->EndTimedEvent(eventName);
}

void FlurryHelper::LogReleaseEvent(std::string_view eventName, const EventParameters& param) {
    if (!World::Current().Setup().isDevelopmentBuild) LogEvent(eventName, param);
}

std::string FlurryHelper::ConvertDictionaryToString(const EventParameters& dic) {
    std::string text;
    // Entries a=1 and b=2 give "a=1,b=2,", with the last comma kept.
    for (const auto& [key, value] : dic) text += key + "=" + value + ",";
    return text;
}
