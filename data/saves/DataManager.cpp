#include "data/saves/DataManager.h"

#include "data/saves/LegacyRecords.h"
#include "engine/World.h"
#include "engine/storage/Preferences.h"

namespace {

// Leaves the writer the rest of the second.
constexpr double kSaveInterval = 0.5;

// The marker is missing also when only the preferences have been lost, and the files are then all there is.
template <class Root>
bool Migrate(SaveFile<Root>& file, Root legacy) {
    file.Load();
    if (file.Get() != Root{}) return true;
    file.Change() = std::move(legacy);
    return file.Save();
}

}  // namespace

void DataManager::Init() {
    const std::string& folder = World::Current().Setup().dataFolder;
    levelFile.SetPath(folder + "/levelData.dat");
    inventoryFile.SetPath(folder + "/inventoryData.dat");
    userFile.SetPath(folder + "/userData.dat");
}

void DataManager::DataMigration() {
    const bool hasLevels = Migrate(levelFile, ReadLegacyLevels());
    const bool hasInventory = Migrate(inventoryFile, ReadLegacyInventory());
    const bool hasUser = Migrate(userFile, ReadLegacyUser());
    if (!hasLevels || !hasInventory || !hasUser) return;
    Preferences::SetInt(kMigratedKey, 1);
    Preferences::Save();
}

void DataManager::SaveAll() {
    SaveLevel();
    SaveInventory();
    SaveUser();
}

void DataManager::LateUpdate() {
    if (World::Time() < nextSaveTime) return;
    nextSaveTime = World::Time() + kSaveInterval;
    SaveChanged();
}

// Unchanged records too: an earlier write of them may have failed.
void DataManager::OnApplicationPause(bool paused) {
    if (paused) SaveAll();
}

void DataManager::SaveChanged() {
    if (levelFile.IsChanged()) SaveLevel();
    if (inventoryFile.IsChanged()) SaveInventory();
    if (userFile.IsChanged()) SaveUser();
}
