/*
 * Stands in front of another analytics sink: the start of an event is copied into a list and then
 * passed on, while sessions and the ends of events are only passed on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsSink.h"

struct RecordedEvent {
    std::string name;
    EventParameters parameters;
};

// Notes every analytics event on its way to the real sink, which may be null.
class EventRecorder : public AnalyticsSink {
public:
    EventRecorder(AnalyticsSink* next, std::vector<RecordedEvent>& events) : next(next), events(events) {}

    void StartSession(const Session& session) override {
        if (next) next->StartSession(session);
    }
    void BeginTimedEvent(std::string_view name, const EventParameters& parameters) override {
        events.push_back({std::string(name), parameters});
        if (next) next->BeginTimedEvent(name, parameters);
    }
    void EndTimedEvent(std::string_view name) override {
        if (next) next->EndTimedEvent(name);
    }

private:
    // Neither the sink nor the list is owned here, and both must outlive the recorder.
    AnalyticsSink* next;
    std::vector<RecordedEvent>& events;
};
