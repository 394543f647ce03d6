#include "screens/map/MenuPage.h"

#include "data/player/InventoryData.h"
#include "engine/services/Calendar.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "screens/map/LevelPage.h"
#include "widgets/BackKey.h"
#include "widgets/Dialog.h"
#include "widgets/ItemCounter.h"

using Brindle::BRPageManager;

void MenuPage::OnCreate() {
    BuildLayout();
    // While the page is busy with a reward, that brings the count up itself.
    InventoryData::OnChangedItem().Add(*this, [this](std::string_view, int) {
        if (IsLive() && isClickable) coinCount->Refresh();
    });
}

void MenuPage::OnWillEnter(const std::any&) {
    isClickable = true;
    PlaceBars();
    coinCount->Refresh();
    BringWeekUpToDate();
    RefreshMarkers();
    StartRoutine(CoNewWeek());
}

// What the player gains here, outside a level, counts for the missions of the week that it is gained in. A
// level counts for the week that it was begun in, to its end.
void MenuPage::BringWeekUpToDate() {
    if (DailyQuestManager::IsUnlocked()) WeeklyQuestManager::Init();
}

// A page left open over Monday 00:00 turns to the new week's missions, once no dialog is open over it.
Routine MenuPage::CoNewWeek() {
    for (;;) {
        const Date nextMonday = Date::Today().StartOfWeek() + Date::kDaysInWeek;
        while (Date::Today() < nextMonday || !IsAtRest()) co_await Seconds(1);
        BringWeekUpToDate();
        RefreshMarkers();
    }
}

void MenuPage::Update() {
    if (BackKey::WasReleased() && IsAtRest()) OnEscape();
}

void MenuPage::RefreshMarkers() {
    achievementNoti->SetActive(AchievementManager::IsAvailReward());
}

bool MenuPage::IsAtRest() const {
    return isClickable && !BRPageManager::IsPlayingTransition() && !Brindle::BRPopupManager::CurrentPopup();
}

bool MenuPage::AcceptPress() const {
    if (!IsAtRest()) return false;
    PlayButtonSound();
    return true;
}

void MenuPage::OpenDialog(std::string_view name, std::any param) {
    Dialog::Open(name, std::move(param), [this](const std::any&) { RefreshMarkers(); });
}

void MenuPage::OnClickStore() {
    if (AcceptPress()) OpenDialog("StorePopup");
}

void MenuPage::OnClickSettings() {
    if (AcceptPress()) OpenDialog("SettingsPopup");
}

void MenuPage::OnClickAchievement() {
    if (AcceptPress()) OpenDialog("AchievementPopup");
}

void MenuPage::OnClickQuit() {
    if (AcceptPress()) BRPageManager::Change("LevelPage", LevelPage::kLastOpenedLevel);
}
