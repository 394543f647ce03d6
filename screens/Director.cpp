/*
 * Runs start-up in one fixed order and then answers events for the rest of the session. Start
 * first sets up the engine and the event hooks, then loads the saved state, and only then looks
 * for lost progress, starts the ads and opens a page, since each of these reads that state. What
 * depends on the remote values waits in a routine of its own, so the first page does not have to.
 * Later events are few: a changed item, failing saves, pause and quit.
 */
#include "screens/Director.h"

#include "data/AppConfig.h"
#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "data/remote/RemoteConfigCustom.h"
#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Routine.h"
#include "engine/motion/TweenPlayer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UnsavedFiles.h"
#include "engine/ui/Canvas.h"
#include "framework/native/NativeInterface.h"
#include "framework/notifications/Alarm.h"
#include "framework/notifications/BRLNManager.h"
#include "framework/pages/BRPageManager.h"
#include "framework/pages/FadeTransition.h"
#include "progression/achievements/AchievementProgress.h"
#include "screens/LastClearedLevel.h"
#include "screens/map/LevelPage.h"
#include "screens/play/PlayPageParam.h"
#include "widgets/Dialog.h"

using Brindle::Alarm;
using Brindle::BRLNManager;
using Brindle::BRPageManager;

namespace {

constexpr int kFrameRate = 60;
constexpr int kTweenCapacity = 2000;
constexpr int kSequenceCapacity = 500;
// Half a centimetre in inches. At 320 dpi that comes to 62.99 pixels, which Start cuts to 62.
constexpr float kDragThresholdInches = 0.5f / 2.54f;
constexpr float kPageFadeTime = 1;
constexpr float kFirstRunSecondsWithoutInterstitials = 60;

void SetNotchHeight() {
    const Screen& screen = World::GetScreen();
    const float unitsPerPixel = 1 / Canvas::ScaleFactor();
    AppState::Get().notchTopHeight = screen.topInset * unitsPerPixel;
    AppState::Get().notchBottomHeight = screen.bottomInset * unitsPerPixel;
}

bool IsFirstLevelCleared() {
    return AppState::GetLevel(1)->IsCleared();
}

// Sets the version, its score and the stored copy together so that they agree. It also records
// consent, which AdsInit looks at later in the same start.
void SwitchToLegacyStorage() {
    AppState& app = AppState::Get();
    app.installVersion = AppState::kOldestVersion;
    app.installVersionScore = AppState::GetVersionScore(app.installVersion);
    UserData::SetInstallVersion(app.installVersion);
    UserData::SetIsAgreePrivacyPolicy(true);
}

// Reports progress that has gone missing. Answers how many levels to put back, which is none on every device
// but the configured one.
int CheckForLostProgress() {
    const int lastCleared = LastClearedLevel::Get();
    // Progress counts as lost when the note names a cleared level but the first level is not
    // cleared. A new player's note is 0, so nothing is reported.
    if (lastCleared < 1 || IsFirstLevelCleared()) return 0;

    const bool isHiddenDevice =
        AppConfig::Get().hiddenDeviceId == Brindle::NativeInterface::AdvertiserIdentifier();
    if (isHiddenDevice) SwitchToLegacyStorage();
    AppState::ReportBug(
        "Director",
        fmt::format("Data is initialized, changing the way data is read. lastClearedLevel :{}", lastCleared));
    // The note can exceed the catalogue, and MarkCleared throws for a level that does not exist: a
    // note of 300 with 250 levels restores 250.
    return isHiddenDevice ? std::min<int>(lastCleared, AppState::Get().levels.size()) : 0;
}

}  // namespace

Director::Director(Object& loadingAd, std::string firstPage)
    : loadingAd(loadingAd), firstPage(std::move(firstPage)) {}

void Director::Start() {
    AppState& app = AppState::Get();
    app.flurryHelper.Start();
    app.rewardedInterstitialCount = 0;
    app.sLoadingAd = loadingAd;
    World::Current().targetFrameRate = kFrameRate;
    // Tweens and sequences draw on a single reserve, hence the sum.
    World::Current().GetTweens().Reserve(kTweenCapacity + kSequenceCapacity);
    Pointer::SetDragThreshold(std::trunc(World::GetScreen().dpi * kDragThresholdInches));
    SetNotchHeight();
    HookNotifications();
    InventoryData::OnChangedItem().Add(*this, &Director::OnChangedItem);
    UnsavedFiles::OnFailing().Add(*this, &Director::OnSavesFailing);
    BRPageManager::SetTransition(std::make_shared<Brindle::FadeTransition>(kPageFadeTime));

    AppState::ReadInstallVersion();
    AppState::LoadData();
    AppState::SetLevels();
    // Needs the levels in place, because both the note and the check of the first level look them
    // up.
    const int lostLevels = CheckForLostProgress();

    RemoteConfigCustom::Init();
    AdsInit();
    AppState::PlayBGM("bgm");
    AchievementProgress::AchievementMigration();
    // The map is requested before the restore, and this path ignores `firstPage`. No coins are
    // given and no notice is shown.
    if (lostLevels > 0) {
        BRPageManager::Change("LevelPage", LevelPage::kLastOpenedLevel);
        RestoreLevel(lostLevels, 0, false);
    } else {
        OpenFirstPage();
    }
    StartRoutine(CoWaitRemoteSync());
}

// A page asked for by the host wins. Otherwise a returning player gets the map, and one who has
// not cleared the first level goes straight into playing it.
void Director::OpenFirstPage() const {
    if (!firstPage.empty())
        BRPageManager::Change(firstPage);
    else if (IsFirstLevelCleared())
        BRPageManager::Change("LevelPage", LevelPage::kLastOpenedLevel);
    else
        BRPageManager::Change("PlayPage", PlayPageParam::ForLevel(1));
}

// Both handlers are added before Unregister is called, so that an event raised by that call finds
// them. Reminders left from the last absence are thus withdrawn at start.
void Director::HookNotifications() {
    BRLNManager::OnRegister().Add(
        *this, [](const std::string& key, const std::string& title, const std::string& description,
                  DateTime time) { Alarm::Register(key, title, description, time, true); });
    BRLNManager::OnUnregister().Add(*this, [] {
        Alarm::AllUnregister();
        BRLNManager::AllUnregister();
    });
    BRLNManager::Unregister();
}

// The call in Start has no effect for a player who has not agreed yet, so it has to be called
// again once consent is recorded.
void Director::AdsInit() {
    if (!UserData::IsAgreePrivacyPolicy()) return;
    AdManagerInterface::Init();
    if (InventoryData::IsAdsFree())
        AdManagerInterface::Stop();
    else if (AppState::Get().isFirstRun)
        AdManagerInterface::SkipInterstitial(kFirstRunSecondsWithoutInterstitials);
}

// Lets ad removal take effect in the middle of a session; at the next start AdsInit gets there by
// asking the inventory.
void Director::OnChangedItem(std::string_view itemId, int /*count*/) {
    if (itemId == ItemId::kAdsFree) AdManagerInterface::Stop();
}

// The routine takes its own copy of the reason, because it outlives this call while it waits for a
// page.
void Director::OnSavesFailing(const std::string& reason) {
    StartRoutine(CoTellThatSavesFail(reason));
}

// Over whatever page is shown, once one is. Play goes on behind it, and every save tries again.
Routine Director::CoTellThatSavesFail(std::string reason) {
    while (!BRPageManager::CurrentPage() || BRPageManager::IsPlayingTransition()) co_await NextFrame();
    Dialog::Open(
        "SaveFailedPopup",
        fmt::format("Your progress cannot be saved:\n{}.\nPlay on, and we will keep trying.", reason));
}

// Reminders are meant for the time away only: a pause schedules them, and the return withdraws
// them in OnApplicationPause.
void Director::PrepareForAbsence() {
    if (BRLNManager::IsEnabled()) BRLNManager::Register();
    Preferences::Save();
}

void Director::OnApplicationPause(bool paused) {
    if (paused)
        PrepareForAbsence();
    else
        BRLNManager::Unregister();
}

void Director::OnApplicationQuit() {
    Preferences::Save();
    AdManagerInterface::Stop();
}
