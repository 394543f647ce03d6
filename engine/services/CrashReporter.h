#pragma once

#include <functional>
#include <string>

// A phone's crash-reporting and app-analytics service.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    // `done` gets the empty text when everything is there, else what is wrong. It may be called on any
    // thread, but not after the service is destroyed.
    virtual void CheckAndFixDependencies(std::function<void(std::string problem)> done) = 0;
    virtual void UseDefaultApp() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
};
