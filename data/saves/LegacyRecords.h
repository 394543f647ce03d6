#pragma once

#include "data/saves/SaveRecords.h"

// What the legacy preference keys hold, as the records that the migration writes.

// Levels 1, 2, 3 and so on, up to the first that has no stars stored.
UserLevelDataRoot ReadLegacyLevels();
InventoryDataRoot ReadLegacyInventory();
// The flags, the counters and the install version. The other texts start afresh.
UserDataRoot ReadLegacyUser();
