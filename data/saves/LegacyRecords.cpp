/*
 * Rebuilds the three save records from preferences without writing anything. Inventory and user
 * share one walk over SaveSchema, while levels are probed number by number.
 */
#include "data/saves/LegacyRecords.h"

#include <algorithm>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/saves/LegacyKeys.h"
#include "engine/storage/Preferences.h"

namespace {

// Every flag and counter that has a legacy key; an absent key leaves the new record's value.
template <class Record>
Record ReadNumbers() {
    Record record;
    for (const SavedMember<Record>& member : SaveSchema<Record>::kMembers) {
        if (member.key.empty()) continue;
        if (const auto* counter = std::get_if<int Record::*>(&member.field)) {
            record.** counter = Preferences::GetInt(LegacyKey(*counter));
        } else if constexpr (std::is_same_v<Record, UserDataRoot>) {
            // LegacyKey takes flags of UserDataRoot only, so this branch must not be compiled for
            // the inventory. Flags are stored as integers, and passing the record's own value as
            // the fallback keeps a flag that starts out true when its key is absent.
            const auto* flag = std::get_if<bool Record::*>(&member.field);
            if (flag) record.** flag = Preferences::GetInt(LegacyKey(*flag), record.**flag) != 0;
        }
    }
    return record;
}

}  // namespace

UserLevelDataRoot ReadLegacyLevels() {
    UserLevelDataRoot root;
    // The star count decides whether a level exists: with stars stored for levels 1, 2 and 4, the
    // loop ends at 3 and level 4 is not read.
    for (int n = 1; Preferences::HasKey(LegacyKey(n, &UserLevelData::starCount)); ++n) {
        const auto stored = [n](auto field) { return Preferences::GetInt(LegacyKey(n, field)); };
        root.levels[n] = {.num = n,
                          .starCount = std::clamp(stored(&UserLevelData::starCount), 0, LevelData::kMaxStars),
                          .bestScore = std::max(stored(&UserLevelData::bestScore), 0),
                          .failCount = std::max(stored(&UserLevelData::failCount), 0),
                          .isGainReward = stored(&UserLevelData::isGainReward) != 0};
    }
    return root;
}

InventoryDataRoot ReadLegacyInventory() {
    return ReadNumbers<InventoryDataRoot>();
}

UserDataRoot ReadLegacyUser() {
    auto user = ReadNumbers<UserDataRoot>();
    user.installVersion =
        Preferences::GetString(LegacyKey(&UserDataRoot::installVersion), AppState::kOldestVersion);
    return user;
}
