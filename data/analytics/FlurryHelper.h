#pragma once

#include <string>
#include <string_view>

#include "engine/services/AnalyticsSink.h"

// Sends the game's analytics events to the world's AnalyticsSink, if it has one. AppState holds the one
// helper.
class FlurryHelper {
public:
    static constexpr std::string_view kBugEvent = "BUG";

    // Opens the analytics session, once. The first event does so too.
    void Start();

    void LogEvent(std::string_view eventName, const EventParameters& param);
    // For the events about play and the economy, which a development build keeps to itself.
    void LogReleaseEvent(std::string_view eventName, const EventParameters& param);

    int BugCount() const { return bugCount; }

    // "key=value," for each entry.
    static std::string ConvertDictionaryToString(const EventParameters& dic);

private:
    bool isStarted = false;
    int bugCount = 0;
};
