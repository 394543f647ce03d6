#include "screens/LastClearedLevel.h"

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::string_view kKey = "LAST_CLEARED_LEVEL";

}  // namespace

int LastClearedLevel::Get() {
    if (!Preferences::HasKey(kKey)) Preferences::SetInt(kKey, AppState::GetLastOpenedLevel().levelNumber - 1);
    return Preferences::GetInt(kKey);
}

void LastClearedLevel::RaiseTo(int levelNumber) {
    const int noted = Preferences::GetInt(kKey);
    if (levelNumber <= noted) return;
    // Were the first note to overtake the progress on its way to the disk, a crash would look like a loss.
    if (noted == 0) BackgroundWriter::Get().Drain();
    Preferences::SetInt(kKey, levelNumber);
}
