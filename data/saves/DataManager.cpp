#include "data/saves/DataManager.h"

#include "data/saves/LegacyRecords.h"
#include "engine/World.h"
#include "engine/services/Files.h"
#include "engine/storage/Preferences.h"

namespace {

// Leaves the writer the rest of the second.
constexpr double kSaveInterval = 0.5;
constexpr const char* kLevelFile = "/levelData.dat";
constexpr const char* kInventoryFile = "/inventoryData.dat";
constexpr const char* kUserFile = "/userData.dat";

// The marker is missing also when only the preferences have been lost, and the files are then all there is.
template <class Root>
bool Migrate(SaveFile<Root>& file, Root legacy) {
    file.Load();
    if (file.Get() != Root{}) return true;
    file.Change() = std::move(legacy);
    return file.Save();
}

}  // namespace

bool DataManager::HasFiles() {
    const WorldSetup& setup = World::Current().Setup();
    for (const char* name : {kLevelFile, kInventoryFile, kUserFile}) {
        const GuardedFile file(setup.files, setup.dataFolder + name);
        try {
            if (setup.files->Exists(file.Path()) || setup.files->Exists(file.CopyPath())) return true;
        } catch (const FileError&) {
            return true;  // One that cannot even be looked at is there, and loading will say what is wrong.
        }
    }
    return false;
}

void DataManager::Init() {
    const std::string& folder = World::Current().Setup().dataFolder;
    levelFile.SetPath(folder + kLevelFile);
    inventoryFile.SetPath(folder + kInventoryFile);
    userFile.SetPath(folder + kUserFile);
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
