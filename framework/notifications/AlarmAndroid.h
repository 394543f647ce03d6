#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/notifications/AlarmBackend.h"

namespace Brindle {

// Schedules notifications through the phone's Java plug-in. What it has scheduled is kept in the preferences,
// so that the next run can withdraw it.
class AlarmAndroid : public AlarmBackend {
public:
    AlarmAndroid();

    void Register(const std::string& key, AlarmEntry entry, bool isSoundEnabled) override;
    void Unregister(const std::string& key) override;
    void AllUnregister() override;
    int Count() const override { return static_cast<int>(entrys.size()); }

private:
    int LowestFreeId();
    // Withdraws the entries that have `id`, or all of them.
    void Withdraw(std::optional<int> id, std::string_view logName);
    void Store() const;

    std::vector<AlarmEntry> entrys;
};

}  // namespace Brindle
