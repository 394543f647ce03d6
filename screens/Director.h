#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/levels/LevelData.h"
#include "engine/core/Object.h"

struct ItemInfo;

// Starts the game in its first frame and then keeps the policies that hold everywhere: consent and ads, pause
// and quit, the links out of the game, and what the remote values ask for. The state that it fills, the level
// look-ups and the music are AppState's, so that every folder can reach them.
class Director : public Component {
public:
    // With an empty `firstPage` the player's progress decides.
    Director(Object& loadingAd, std::string firstPage);

    // Players in these regions are asked for their consent; elsewhere it is taken as given.
    static bool IsEU();
    static bool IsKR();
    // Does nothing until consent has been recorded.
    static void AdsInit();
    // Schedules the reminders, if they are switched on, and saves the preferences.
    static void PrepareForAbsence();

    static void Rate();
    static void PrivacyPolicy();
    // A mail to the support address; the local help page while none is configured.
    static void SendFeedback();
    static std::string EscapeURL(std::string_view url);

    // Gives `stars` to every level up to `levelNumber` that is not cleared. Throws, and gives nothing, when
    // the catalogue lacks that level.
    static void MarkCleared(int levelNumber, int stars = LevelData::kMaxStars);
    // Three stars each, with coins to make up for the loss, and a notice.
    static void RestoreLevel(int levelNumber, int coin, bool isShowPopup);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void HookNotifications();
    void OnChangedItem(std::string_view itemId, int count);
    void OnSavesFailing(const std::string& reason);
    void OpenFirstPage() const;

    Routine CoWaitRemoteSync();
    Routine CoTellThatSavesFail(std::string reason);
    static void RestoreRemoteSync(const std::string& adid, int lastLevel);
    static void GetGiftRemoteSync(const std::string& adid);
    static void GetAdsRemoteSync();
    static void ShowRestorePopup(int levelNumber, int coin);
    static void ShowGifePopup(std::vector<ItemInfo> items, std::string giftNumber);

    Handle<Object> loadingAd;
    std::string firstPage;
};
