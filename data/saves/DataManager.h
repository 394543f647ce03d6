#pragma once

#include <string_view>

#include "data/saves/SaveFile.h"
#include "data/saves/SaveRecords.h"
#include "engine/core/Object.h"

// Holds the three save files of an install that uses them. The game goes through UserData, InventoryData and
// LevelData instead of reading the records here. Whatever has changed is written within a second, and
// everything at pause and quit.
class DataManager : public Component {
public:
    // The preference that says that the migration has run.
    static constexpr std::string_view kMigratedKey = "HaveDataMigration";

    // Whether one of the files, or the last good copy of one, is in the data folder.
    static bool HasFiles();

    // Places the files in the data folder.
    void Init();
    // Copies the legacy preference keys into each save file that holds no data yet.
    void DataMigration();

    void LoadLevel() { levelFile.Load(); }
    void LoadInventory() { inventoryFile.Load(); }
    void LoadUser() { userFile.Load(); }

    void SaveLevel() { levelFile.SaveAsync(); }
    void SaveInventory() { inventoryFile.SaveAsync(); }
    void SaveUser() { userFile.SaveAsync(); }
    void SaveAll();

    SaveFile<UserLevelDataRoot> levelFile;
    SaveFile<InventoryDataRoot> inventoryFile;
    SaveFile<UserDataRoot> userFile;

private:
    void LateUpdate() override;
    void OnDestroy() override { SaveChanged(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveAll(); }

    void SaveChanged();

    double nextSaveTime = 0;
};
