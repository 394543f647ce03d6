#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names and values, in the order in which they were added.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Where analytics events go. Called on the main thread, which it must not hold up.
class AnalyticsSink {
public:
    struct Session {
        std::string apiKey;
        bool reportsCrashes = false;
        bool logsVerbosely = false;
        int continueMilliseconds = 0;  // A return to the app within this time continues the visit.
    };

    virtual ~AnalyticsSink() = default;

    virtual void StartSession(const Session&) {}
    virtual void BeginTimedEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void EndTimedEvent(std::string_view /*name*/) {}
};
