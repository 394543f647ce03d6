/*
 * Turns bad states of a running game into exceptions that name the first problem found.
 */
#include "tools/trials/Checks.h"

#include <fmt/core.h>

#include "data/analytics/FlurryHelper.h"
#include "data/player/InventoryData.h"
#include "tools/driver/Driver.h"

namespace {

void RequireNoDebt(const char* item) {
    if (const int count = InventoryData::GetItemCount(item); count < 0)
        throw DriverError(fmt::format("the balance of {} is {}", item, count));
}

}  // namespace

// Looks at everything the host's log and the recorded events still hold, so a fault from an
// earlier moment is caught too.
void Checks::RequireNoFaults(Driver& driver) {
    if (const auto errors = driver.Host().Errors(); !errors.empty())
        throw DriverError("an error was logged: " + errors.front());
    for (const RecordedEvent& event : driver.Events())
        if (event.name == FlurryHelper::kBugEvent)
            throw DriverError("BUG was sent: " + FlurryHelper::ConvertDictionaryToString(event.parameters));
}

// Zero is allowed; only a negative count of coins or of a booster throws.
void Checks::RequireNoDebts() {
    RequireNoDebt(ItemId::kCoin);
    for (const char* booster : ItemId::kBoosters) RequireNoDebt(booster);
}
