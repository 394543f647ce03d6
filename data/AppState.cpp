#include "data/AppState.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/VersionScore.h"
#include "data/levels/LevelManager.h"
#include "data/player/UserData.h"
#include "data/saves/DataManager.h"
#include "data/saves/LegacyKeys.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "framework/BRSound.h"
#include "framework/native/NativeInterface.h"

namespace {

constexpr int kUnknownVersionScore = 10000;
// Any score above the last legacy one keeps the records in the save files.
constexpr int kFileStorageScore = AppState::kLastLegacyVersionScore + 1;
constexpr std::string_view kDataSetKey = "DataSet";
constexpr float kMusicVolume = 0.5f;

struct StandInLevel {
    LevelData level{.levelNumber = 1};
};

std::string ChooseDataSet() {
    if (!Preferences::HasKey(kDataSetKey)) {
        Preferences::SetString(kDataSetKey, Random::Game().Range(0, 2) == 1 ? "B" : "A");
        Preferences::Save();
    }
    // A number in its place is named as it stands.
    const std::string stored =
        Preferences::GetString(kDataSetKey, std::to_string(Preferences::GetInt(kDataSetKey)));
    if (stored == "A" || stored == "B") return stored;
    // The value is left as it stands: the levels' progress does not depend on it.
    if (!stored.empty())
        Log::Warning("{} holds the data set \"{}\", which does not exist; playing \"A\"",
                     Preferences::FilePath(), stored);
    return "A";
}

// The text as it is stored: none when it never was, and a number as it stands.
std::optional<std::string> StoredInstallVersion() {
    const std::string key = LegacyKey(&UserDataRoot::installVersion);
    if (!Preferences::HasKey(key)) return std::nullopt;
    return Preferences::GetString(key, std::to_string(Preferences::GetInt(key)));
}

// Neither the marker of the oldest installs nor three numbers: what damage or an edit leaves, which says
// nothing of where the install keeps its records.
bool IsDamagedVersion(std::string_view version) {
    return version != AppState::kOldestVersion &&
           (std::ranges::count(version, '.') != 2 || !VersionScore(version));
}

// Where the records are when the stored version cannot say so: one that is no version, and beside save files
// one of the releases that kept none, or none at all, as a digit flipped or a value left out for its kind
// leaves. Nothing for a version that can be taken as it stands, and for the marker, which also puts an
// install back on the preferences on purpose.
std::optional<int> ScoreOfDoubtfulVersion(const std::optional<std::string>& stored, int score) {
    if (stored == AppState::kOldestVersion) return std::nullopt;
    const bool isDamaged = stored && IsDamagedVersion(*stored);
    if (!isDamaged && score > AppState::kLastLegacyVersionScore) return std::nullopt;
    const bool hasFiles = DataManager::HasFiles();
    if (!isDamaged && !hasFiles) return std::nullopt;
    const std::string held =
        !stored     ? "no install version"
        : isDamaged ? fmt::format("the install version \"{}\", which is not a version", *stored)
                    : fmt::format("the install version \"{}\", whose release kept no save files", *stored);
    Log::Warning("{} holds {}; {}", Preferences::FilePath(), held,
                 hasFiles ? "the save files are there, so they are used"
                          : "there are no save files, so the preferences hold the progress");
    return hasFiles ? kFileStorageScore : kUnknownVersionScore;
}

}  // namespace

AppState& AppState::Get() {
    return World::Local<AppState>();
}

// The score is still 0 here, so both values are those of the preferences on every install.
void AppState::ReadInstallVersion() {
    AppState& app = Get();
    const std::optional<std::string> stored = StoredInstallVersion();
    if (UserData::IsFirstRun()) {
        UserData::SetIsFirstRun(false);
        // A flag that was lost beside a stored version is no first run, and the version stays the install's.
        if (!stored) {
            app.isFirstRun = true;
            UserData::SetInstallVersion(Brindle::NativeInterface::GetBundleVersion());
        }
    }
    app.installVersion = UserData::InstallVersion();
    app.installVersionScore = GetVersionScore(app.installVersion);
    if (app.isFirstRun) return;
    if (const std::optional<int> score = ScoreOfDoubtfulVersion(stored, app.installVersionScore))
        app.installVersionScore = *score;
}

void AppState::LoadData() {
    if (!UsesSaveFiles() || Get().dataManager) return;
    auto& manager = Object::Create("DataManager").Add<DataManager>();
    Get().dataManager = manager;
    manager.Init();
    if (!Preferences::HasKey(DataManager::kMigratedKey)) manager.DataMigration();
    manager.LoadLevel();
    manager.LoadInventory();
    manager.LoadUser();
}

bool AppState::SetLevels() {
    AppState& app = Get();
    if (!app.levels.empty()) return true;
    app.dataSet = ChooseDataSet();
    for (PackageData& package : LevelManager::Packages()) {
        package.InitLevelDatas();
        for (LevelData& level : package.Levels) app.levels.push_back(&level);
    }
    return !app.levels.empty();
}

int AppState::GetVersionScore(std::string_view version) {
    if (version == kOldestVersion || std::ranges::count(version, '.') != 2) return kUnknownVersionScore;
    if (const std::optional<int> score = VersionScore(version)) return *score;
    ReportBug({{"version", std::string(version)},
               {"From", "GetVersionScore"},
               {"E", "A part of the version is not a number"}});
    return kUnknownVersionScore;
}

void AppState::SaveLevel() {
    if (UsesSaveFiles()) Get().dataManager->SaveLevel();
}

void AppState::SaveUser() {
    if (UsesSaveFiles()) Get().dataManager->SaveUser();
}

LevelData* AppState::GetLevel(int levelNumber) {
    const std::vector<LevelData*>& levels = Get().levels;
    return levelNumber >= 1 && levelNumber <= std::ssize(levels) ? levels[levelNumber - 1] : nullptr;
}

PackageData* AppState::GetPackageOf(int levelNumber) {
    if (!GetLevel(levelNumber)) return nullptr;
    return LevelManager::PackageAt((levelNumber - 1) / PackageData::kLevelCount);
}

LevelData* AppState::LoadLevel(int levelNumber) {
    LevelData* level = GetLevel(levelNumber);
    if (!level) return nullptr;
    PackageData& package = *GetPackageOf(levelNumber);
    if (!level->HasBoard()) package.LoadLevels(Get().dataSet);
    if (level->HasBoard()) return level;
    Log::Error("Level {} cannot be played: {} gives it no board", levelNumber,
               package.LevelFilePath(Get().dataSet));
    return nullptr;
}

LevelData& AppState::GetLastOpenedLevel() {
    if (Get().levels.empty()) return World::Local<StandInLevel>().level;
    for (PackageData& package : LevelManager::Packages()) {
        if (!package.IsCleared()) return *package.CurrentLevel();
    }
    return *Get().levels.back();
}

void AppState::ReportBug(std::string from, std::string error, EventParameters extras) {
    extras.insert(extras.begin(), {{"From", std::move(from)}, {"E", std::move(error)}});
    ReportBug(std::move(extras));
}

void AppState::ReportBug(EventParameters parameters) {
    Log::Warning("BUG {}", FlurryHelper::ConvertDictionaryToString(parameters));
    parameters.insert(parameters.begin(), {"ADID", Brindle::NativeInterface::AdvertiserIdentifier()});
    Get().flurryHelper.LogEvent(FlurryHelper::kBugEvent, parameters);
}

void AppState::PlayBGM(const std::string& clipName) {
    if (!Brindle::BRSound::IsPlayingBGM(clipName)) Brindle::BRSound::PlayBGM(clipName, kMusicVolume, true);
}

void AppState::ShowLoadingAd(bool isShown) {
    if (Object* overlay = Get().sLoadingAd) overlay->SetActive(isShown);
}
