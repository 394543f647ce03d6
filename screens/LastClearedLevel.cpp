#include "screens/LastClearedLevel.h"

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::string_view kKey = "LAST_CLEARED_LEVEL";

}  // namespace

int LastClearedLevel::Get() {
    if (!Preferences::HasKey(kKey)) Preferences::SetInt(kKey, AppState::GetLastOpenedLevel().levelNumber - 1);
    return Preferences::GetInt(kKey);
}

void LastClearedLevel::RaiseTo(int levelNumber) {
    if (levelNumber > Preferences::GetInt(kKey)) Preferences::SetInt(kKey, levelNumber);
}
