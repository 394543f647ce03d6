#pragma once

#include <string>

#include "framework/json/JsonField.h"

namespace Brindle {

// A notification that has been handed to the platform.
struct AlarmEntry {
    int index = 0;  // The platform's id.
    std::string title;
    std::string msg;
    std::string date;  // "yyyyMMddHHmmss", local time.

    void Describe(JsonMembers& members) { members("index", index)("title", title)("msg", msg)("date", date); }
};

// One platform's side of Alarm.
class AlarmBackend {
public:
    virtual ~AlarmBackend() = default;

    // The back end chooses the entry's id.
    virtual void Register(const std::string& key, AlarmEntry entry, bool isSoundEnabled) = 0;
    virtual void Unregister(const std::string& key) = 0;
    virtual void AllUnregister() = 0;
    virtual int Count() const = 0;
};

// For platforms without notifications.
class AlarmDummy : public AlarmBackend {
public:
    void Register(const std::string&, AlarmEntry, bool) override {}
    void Unregister(const std::string&) override {}
    void AllUnregister() override {}
    int Count() const override { return 0; }
};

}  // namespace Brindle
