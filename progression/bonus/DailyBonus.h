#pragma once

#include "progression/bonus/BonusCycle.h"

// The player's daily-bonus cycle in the preferences.
namespace DailyBonus {

// Whether today's reward has not been taken, so that "DailyBonusPopup" has something to offer.
bool IsDue();
// The cycle that today belongs to. Begins one when there is none or the stored one is over.
BonusCycle Current();
void Store(const BonusCycle& cycle);
// The day of the cycle whose reward was taken, which need not be the clock's day: a dialog open over midnight
// pays the day that it showed.
void MarkReceived(Date day);

// Converts, once, the two dates that installs up to version 1.8.2 wrote in the device's own form.
void DataMigration();

}  // namespace DailyBonus
