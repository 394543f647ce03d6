/*
 * Loads the saved state, then marks levels as cleared and sets the coins on top of it. It does
 * nothing if neither is asked for or there are no level packages.
 */
#include "tools/driver/HeadStart.h"

#include "data/AppState.h"
#include "data/levels/LevelManager.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "screens/Director.h"
#include "screens/LastClearedLevel.h"
#include "screens/play/BoosterRows.h"

void HeadStart::Apply() const {
    if ((!cleared && !coins) || LevelManager::Packages().empty()) return;
    AppState::ReadInstallVersion();
    AppState::LoadData();
    AppState::SetLevels();

    if (cleared) {
        AppState::Get().isFirstRun = false;
        UserData::SetIsAgreePrivacyPolicy(true);
        Director::MarkCleared(*cleared);
        LastClearedLevel::RaiseTo(*cleared);
        for (const BoosterRow& row : kBoosterRows)
            if (*cleared >= row.UnlockLevel()) UserData::Set(row.isIntroduced, true);
    }
    if (coins) {
        // Only the difference is booked. With 50 coins held and 200 wanted it is 150, with 300
        // held it is -100, and Use gets the opposite sign.
        const int missing = *coins - InventoryData::GetItemCount(ItemId::kCoin);
        InventoryData::Gain(ItemId::kCoin, missing, "HeadStart");
        InventoryData::Use(ItemId::kCoin, -missing, "HeadStart");
    }
}
