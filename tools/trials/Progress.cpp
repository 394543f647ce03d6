/*
 * Reads six numbers of the running game through one table, and compares two such readings.
 * RaiseCounters changes four of them, so that there is something new to save after each frame.
 * AtNextStart gets its reading from a second game started on a copy of the folder, which must also
 * prove playable.
 */
#include "tools/trials/Progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/UserData.h"
#include "data/saves/DataManager.h"
#include "engine/storage/Preferences.h"
#include "tools/driver/Driver.h"
#include "tools/trials/Checks.h"
#include "tools/trials/Navigator.h"
#include "tools/trials/ScratchFolder.h"

namespace {

constexpr std::string_view kCounterKey = "TrialCounter";

DataManager& Saves() {
    return *AppState::Get().dataManager;
}

LevelData& LastLevel() {
    return *AppState::Get().levels.back();
}

struct Measure {
    std::string_view name;
    int (*read)();
};

// A number is known only by its place here: Read fills `numbers` in this order and LossSince takes
// the name from the same index. Each measure must never fall in normal play, or a plain start
// would look like a loss.
constexpr Measure kMeasures[Progress::kCount] = {
    {"levels cleared", [] { return AppState::GetLastOpenedLevel().levelNumber - 1; }},
    {"shots", UserData::ShootCount},
    {"the level file's counter", [] { return LastLevel().FailCount(); }},
    {"the inventory's counter", [] { return Saves().inventoryFile.Get().weekendpack; }},
    {"the user file's counter", [] { return Saves().userFile.Get().showRemoveAdsCount; }},
    {"the preferences' counter", [] { return Preferences::GetInt(kCounterKey); }},
};

}  // namespace

Progress Progress::Read() {
    Progress progress;
    std::ranges::transform(kMeasures, progress.numbers.begin(),
                           [](const Measure& measure) { return measure.read(); });
    return progress;
}

void Progress::RaiseCounters() {
    // Each line here belongs to one counter in kMeasures.
    LastLevel().SetFailCount(LastLevel().FailCount() + 1);
    ++Saves().inventoryFile.Change().weekendpack;
    ++Saves().userFile.Change().showRemoveAdsCount;
    Preferences::SetInt(kCounterKey, Preferences::GetInt(kCounterKey) + 1);
}

Progress Progress::AtNextStart(const std::string& dataFolder) {
    // Starting and playing change the files, so this is done on a copy and the install stays as
    // the kill left it.
    const ScratchFolder copy;
    // Without options this copies the files directly in the folder, but not what lies in
    // subfolders.
    std::filesystem::copy(dataFolder, copy.Path());
    Driver driver({.host = {.dataFolder = copy.Path(), .hasPicture = false}});
    // Read before the level is started, so that it shows what was loaded and nothing gained since.
    const Progress progress = Read();
    Navigator(driver).StartLevel();
    Checks::RequireNoFaults(driver);
    return progress;
}

std::string Progress::LossSince(const Progress& earlier) const {
    // With 12 shots earlier and 9 now, the answer is "shots fell from 12 to 9". Equal or higher
    // numbers are no loss.
    for (int i = 0; i < kCount; ++i)
        if (numbers[i] < earlier.numbers[i])
            return fmt::format("{} fell from {} to {}", kMeasures[i].name, earlier.numbers[i], numbers[i]);
    return {};
}
