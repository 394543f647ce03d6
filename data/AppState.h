#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/analytics/FlurryHelper.h"
#include "engine/core/Object.h"

class DataManager;
struct LevelData;
struct PackageData;

// The app-wide state that start-up fills and every folder reads. In a world without start-up the player's
// records live in the preferences, the level list is empty and analytics events go nowhere.
class AppState {
public:
    static constexpr const char* kOldestVersion = "prev1.1.9";
    // Installs that first ran this version or an older one keep their records in the preferences for good.
    static constexpr int kLastLegacyVersionScore = 10408;

    static AppState& Get();

    // Start-up's steps, in this order. The first notes a first run and fixes the install version and its
    // score. The second opens the save files where the install has them. The third draws or recalls the data
    // set and fills `levels`; it answers false when there are none, and LevelManager::Fault says why.
    static void ReadInstallVersion();
    static void LoadData();
    static bool SetLevels();

    // Major * 10000 + minor * 100 + patch; 10000 for any other text.
    static int GetVersionScore(std::string_view version);
    static bool UsesSaveFiles() { return Get().installVersionScore > kLastLegacyVersionScore; }
    // These write the file now instead of within the second. In legacy storage they do nothing.
    static void SaveLevel();
    static void SaveUser();

    // Null for a number outside the catalogue.
    static LevelData* GetLevel(int levelNumber);
    static PackageData* GetPackageOf(int levelNumber);
    // The level with its board, read now if need be. Null, and logged, when its file or its board is refused.
    static LevelData* LoadLevel(int levelNumber);
    // The level that the player stands on; the last one when all are cleared. Without a catalogue, a level 1
    // that has no board.
    static LevelData& GetLastOpenedLevel();

    // Sends the analytics event "BUG", with the device id in front of the parameters.
    static void ReportBug(std::string from, std::string error, EventParameters extras = {});
    static void ReportBug(EventParameters parameters);

    // Unless that clip is playing already.
    static void PlayBGM(const std::string& clipName);
    // The overlay behind an interstitial. The ad facade shows it; whoever asked for the ad hides it.
    static void ShowLoadingAd(bool isShown);

    std::vector<LevelData*> levels;  // Element n - 1 is level n.
    std::string dataSet = "A";       // Which of two first packages this install plays.
    std::string installVersion;
    int installVersionScore = 0;
    bool isFirstRun = false;
    Handle<DataManager> dataManager;  // Null in legacy storage.
    FlurryHelper flurryHelper;
    Handle<Object> sLoadingAd;
    float notchTopHeight = 0;  // In canvas units, as is the next.
    float notchBottomHeight = 0;
    int rewardedInterstitialCount = 0;
    bool isCheckVersion = false;
};
