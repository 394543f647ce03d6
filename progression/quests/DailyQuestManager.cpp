/*
 * Keeps the day's quests in one world-local record and moves counts through it in two stages:
 * Collect raises a tally for the level being played, and Commit folds that tally into the quests,
 * which Save writes to the preferences as text. A set gets into the record through
 * IsShowDailyQuestPopup, which loads a stored one, or SetDailyQuest, which draws a new one. For
 * each level SetDefaultQuestLevel clears the tally first, and SetQuestLevel then decides whether
 * bubbles count.
 */
#include "progression/quests/DailyQuestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/BRPageManager.h"
#include "progression/goals/LevelProgress.h"
#include "progression/quests/DailyQuestBanner.h"
#include "progression/quests/DailyQuestRules.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "progression/stored/StoredDates.h"
#include "widgets/Theme.h"

namespace {

constexpr std::string_view kQuestKey = "DAILY_QUEST";
constexpr std::string_view kDateKey = "DAILY_QUEST_DATE2";
constexpr std::string_view kOldDateKey = "DAILY_QUEST_DATE";
constexpr int kAnyLevel = -1;

struct Dailies {
    std::optional<DailyQuestSet> quests;
    // One tally per slot, in the order of the quests. It is not part of the stored text, so what
    // is not committed is lost.
    std::array<int, kDailyQuestCount> collectCountPerLevel{};
    int clearLevelCount = 0;
    bool isQuestLevel = false;
};

Dailies& Get() {
    return World::Local<Dailies>();
}

int ClearLevelCount() {
    int& count = Get().clearLevelCount;
    // Zero stands for "not counted yet", so the count is taken once and then remembered, except
    // for a player who has cleared nothing, for whom it is taken again on each call.
    if (count == 0) count = LevelProgress::ClearedCount();
    return count;
}

void ConvertOldDate() {
    if (const auto date = StoredDates::ReadOld(kOldDateKey)) {
        StoredDates::Write(kDateKey, *date);
        // The old key goes only after the date stands under the new one, so a stop between the two
        // steps does not lose the date.
        Preferences::DeleteKey(kOldDateKey);
    }
}

// The day that the stored set was drawn for, if any. A set of a day far ahead becomes today's, finished
// quests and all.
std::optional<Date> CheckDate() {
    ConvertOldDate();
    const std::optional<Date> day = StoredDates::Read(kDateKey);
    const Date today = Date::Today();
    if (!day || !StoredDates::IsFarAhead(*day, today)) return day;
    StoredDates::Write(kDateKey, today);
    return today;
}

std::optional<DailyQuestSet> GetDailyQuest() {
    if (!Preferences::HasKey(kQuestKey)) return std::nullopt;
    const std::string text = Preferences::GetString(kQuestKey);
    const auto quests = DailyQuestRules::Parse(text);
    if (!quests) {
        Log::Error("The stored {} is malformed and is ignored: \"{}\"", kQuestKey, text);
        // With the key gone, the error is logged once and the next call finds no set.
        Preferences::DeleteKey(kQuestKey);
    }
    return quests;
}

}  // namespace

bool DailyQuestManager::IsUnlocked() {
    return LevelProgress::IsCleared(kLastLevelWithoutQuests);
}

DailyQuestManager& DailyQuestManager::Create(Object& parent) {
    Object& object = parent.AddChild("DailyQuestManager");
    auto& manager = object.Add<DailyQuestManager>();
    manager.canvas = object.Add<Canvas>(Theme::kQuestBannerOrder);
    manager.banner = DailyQuestBanner::Create(object, DailyQuestBanner::Place::Level);
    return manager;
}

bool DailyQuestManager::IsShowDailyQuestPopup() {
    // A set kept for a later day stays, finished quests and all, until that day is over.
    const bool isNewDay = StoredDates::IsPassed(CheckDate(), Date::Today());
    const auto stored = isNewDay ? std::nullopt : GetDailyQuest();
    // A set already in memory wins over the stored text, as it may hold commits that have not been
    // saved yet.
    if (stored && !Get().quests) Get().quests = stored;
    // Also true when the day is not over but no readable set is stored, so that the dialog draws
    // one.
    return !stored;
}

void DailyQuestManager::SetDailyQuest() {
    Get().quests = DailyQuestRules::GetQuests(ClearLevelCount(), Random::Game());
    // What a level has counted belongs to the quests that it was counted for.
    Get().collectCountPerLevel = {};
    StoredDates::Write(kDateKey, Date::Today());
    Save();
    Reset();
}

DateTime DailyQuestManager::NextDayTime() {
    // A set drawn on the 5th ends at the midnight that begins the 6th. Without a stored day, today
    // stands in for it.
    return DateTime::Of(CheckDate().value_or(Date::Today()) + 1);
}

std::span<const DailyQuestData> DailyQuestManager::DailyQuests() {
    if (!Get().quests) return {};
    return *Get().quests;
}

bool DailyQuestManager::IsRewardQuest() {
    return std::ranges::count(DailyQuests(), RewardState::Ready, &DailyQuestData::State) > 0;
}

void DailyQuestManager::ClaimReward(int index) {
    Get().quests.value()[index].reward = 1;
    Save();
}

void DailyQuestManager::Refresh(int index) {
    DailyQuestSet& quests = Get().quests.value();
    // The outgoing quest is still in the set that GetQuest sees, which is how the draw knows what
    // not to repeat.
    quests[index] = DailyQuestRules::GetQuest(quests, index, ClearLevelCount(), Random::Game());
    // The tally was counted for the old quest. The other slots keep theirs.
    Get().collectCountPerLevel[index] = 0;
    Save();
    Reset();
}

void DailyQuestManager::Save() {
    if (Get().quests) Preferences::SetString(kQuestKey, DailyQuestRules::Format(*Get().quests));
}

void DailyQuestManager::SetDefaultQuestLevel() {
    Get().isQuestLevel = false;
    Get().collectCountPerLevel = {};
}

void DailyQuestManager::SetQuestLevel(int currentLevel) {
    // A level counts as reached while it is played: with 100 remembered, level 101 raises the
    // count to 101, and -1 leaves it at 100.
    Get().clearLevelCount = std::max(ClearLevelCount(), currentLevel);
    // Finished quests that are not claimed yet have reward 0 too, so they also keep the level
    // counting. Without a set the range is empty and no level counts, which is what lets Collect
    // index the quests without a check of its own.
    const bool isRewardLeft = std::ranges::count(DailyQuests(), 0, &DailyQuestData::reward) > 0;
    Get().isQuestLevel =
        isRewardLeft && (currentLevel == kAnyLevel || !LevelProgress::IsCleared(currentLevel));
}

bool DailyQuestManager::IsQuestLevel() {
    return Get().isQuestLevel;
}

int DailyQuestManager::Collect(BubbleType type, int color) {
    if (!IsQuestLevel()) return -1;
    for (int slot = 0; slot < kDailyQuestCount; ++slot) {
        // The first slot that takes the bubble ends the search, so one bubble never counts for two
        // quests.
        if (!DailyQuests()[slot].Takes(type, color)) continue;
        ShowDailyQuestBanner(slot, ++Get().collectCountPerLevel[slot]);
        return slot;
    }
    return -1;
}

void DailyQuestManager::ShowDailyQuestBanner(int index, int count) {
    Instance()->banner->ShowBanner(index, count);
}

const std::array<int, kDailyQuestCount>& DailyQuestManager::CollectCountPerLevel() {
    return Get().collectCountPerLevel;
}

bool DailyQuestManager::IsCollectQuestBubbles() {
    return std::ranges::max(CollectCountPerLevel()) > 0;
}

void DailyQuestManager::Commit() {
    for (int slot = 0; slot < std::ssize(DailyQuests()); ++slot) {
        DailyQuestData& quest = (*Get().quests)[slot];
        // The gain stops at the target: at 70 of 80, a tally of 15 adds 10. A quest that is
        // already full gains 0 and so is not reported to the week a second time. The tally itself
        // is left standing, so a level is to be committed once.
        const int gain = std::min(CollectCountPerLevel()[slot], quest.target - quest.count);
        quest.count += gain;
        if (gain > 0 && quest.count == quest.target)
            WeeklyQuestManager::Collect(WeeklyQuestIndex::kDailyQuests, 1, true);
    }
}

void DailyQuestManager::Reset() {
    // Drawn with the page's camera, as dialogs are, or it would lie above them.
    if (const auto* page = Brindle::BRPageManager::CurrentPage())
        Instance()->canvas->SetCamera(page->PageCamera());
    Instance()->banner->Reset();
}

void DailyQuestManager::AnimateHideUI() {
    if (IsQuestLevel()) Instance()->banner->AnimateHideUI();
}

void DailyQuestManager::AnimateShowUI() {
    if (IsQuestLevel()) Instance()->banner->AnimateShowUI();
}
