/*
 * Offers the fields of the user record as named static accessors over one small set of Get and Set
 * overloads. The type of the member pointer picks the overload, and with it the default and the
 * time of saving. The class holds no state, so each read goes to the store and sees the last value
 * set.
 */
#pragma once

#include <string>

#include "data/saves/SaveRecords.h"

// The player's flags, counters and stored texts, wherever this install keeps them: in the user file or under
// the legacy preference keys. Setting a flag, the install version or the gift number writes the user file at
// once; the other values follow within a second, or with AppState::SaveUser.
class UserData {
public:
    using Root = UserDataRoot;

    // By field, for code that keeps such fields in a table.
    static bool Get(bool Root::*flag);
    // The preferences get no default from the new user's record here, as they do for flags and
    // texts.
    static int Get(int Root::*counter);
    // Returns a copy, which a later Set does not change.
    static std::string Get(std::string Root::*text);
    static void Set(bool Root::*flag, bool value);
    // Stores a total and not a step: to count one more after 7, pass 8.
    static void Set(int Root::*counter, int value);
    static void Set(std::string Root::*text, std::string value);

    static bool IsFirstRun() { return Get(&Root::isFirstRun); }
    static void SetIsFirstRun(bool value) { Set(&Root::isFirstRun, value); }
    static bool IsFirstFirecrackerBooster() { return Get(&Root::isFirstFirecrackerBooster); }
    static void SetIsFirstFirecrackerBooster(bool value) { Set(&Root::isFirstFirecrackerBooster, value); }
    static bool IsFirstBombBooster() { return Get(&Root::isFirstBombBooster); }
    static void SetIsFirstBombBooster(bool value) { Set(&Root::isFirstBombBooster, value); }
    // The unlock flags stand apart from the inventory: setting one adds no item, and InventoryData
    // does not look at them when it gains or uses one.
    static bool IsUnlockBombItem() { return Get(&Root::isUnlockBombItem); }
    static void SetIsUnlockBombItem(bool value) { Set(&Root::isUnlockBombItem, value); }
    static bool IsUnlockRainbowItem() { return Get(&Root::isUnlockRainbowItem); }
    static void SetIsUnlockRainbowItem(bool value) { Set(&Root::isUnlockRainbowItem, value); }
    static bool IsUnlockLineBursterItem() { return Get(&Root::isUnlockLineBursterItem); }
    static void SetIsUnlockLineBursterItem(bool value) { Set(&Root::isUnlockLineBursterItem, value); }
    static bool IsUnlockFirecrackerItem() { return Get(&Root::isUnlockFirecrackerItem); }
    static void SetIsUnlockFirecrackerItem(bool value) { Set(&Root::isUnlockFirecrackerItem, value); }
    static bool IsUnlockUnlimitedMovesItem() { return Get(&Root::isUnlockUnlimitedMovesItem); }
    static void SetIsUnlockUnlimitedMovesItem(bool value) { Set(&Root::isUnlockUnlimitedMovesItem, value); }
    static bool IsOpenedReview() { return Get(&Root::isOpenedReview); }
    static void SetIsOpenedReview(bool value) { Set(&Root::isOpenedReview, value); }
    static bool IsAgreePrivacyPolicy() { return Get(&Root::isAgreePrivacyPolicy); }
    static void SetIsAgreePrivacyPolicy(bool value) { Set(&Root::isAgreePrivacyPolicy, value); }

    // The counters have no call that adds. A caller reads, adds and writes back, as in
    // SetShootCount(ShootCount() + 1).
    static int ShootCount() { return Get(&Root::shootCount); }
    static void SetShootCount(int value) { Set(&Root::shootCount, value); }
    static int UseBombCount() { return Get(&Root::useBombCount); }
    static void SetUseBombCount(int value) { Set(&Root::useBombCount, value); }
    static int UseRainbowCount() { return Get(&Root::useRainbowCount); }
    static void SetUseRainbowCount(int value) { Set(&Root::useRainbowCount, value); }
    static int UseLineBursterCount() { return Get(&Root::useLineBursterCount); }
    static void SetUseLineBursterCount(int value) { Set(&Root::useLineBursterCount, value); }
    static int UseFirecrackerCount() { return Get(&Root::useFirecrackerCount); }
    static void SetUseFirecrackerCount(int value) { Set(&Root::useFirecrackerCount, value); }
    static int UseUnlimitedMovesCount() { return Get(&Root::useUnlimitedMovesCount); }
    static void SetUseUnlimitedMovesCount(int value) { Set(&Root::useUnlimitedMovesCount, value); }

    // Puts AppState::kOldestVersion in place of an empty text, so callers always compare against
    // some version. Get(&Root::installVersion) gives the stored text as it is, which is how to
    // tell that none was recorded.
    static std::string InstallVersion();
    static void SetInstallVersion(std::string value) { Set(&Root::installVersion, std::move(value)); }
    static std::string GiftNumber() { return Get(&Root::giftNumber); }
    static void SetGiftNumber(std::string value) { Set(&Root::giftNumber, std::move(value)); }

    // The layout of these three belongs to the features that own them.
    static std::string TreasureHuntReward() { return Get(&Root::treasureHuntReward); }
    // The text is replaced whole and stored unread. To change one part of it, read the text, alter
    // it and set all of it again; a change that must not wait for the next write needs
    // AppState::SaveUser after it.
    static void SetTreasureHuntReward(std::string value) { Set(&Root::treasureHuntReward, std::move(value)); }
    static std::string TimeAttackReward() { return Get(&Root::timeAttackReward); }
    static void SetTimeAttackReward(std::string value) { Set(&Root::timeAttackReward, std::move(value)); }
    static std::string WeeklyQuestInfo() { return Get(&Root::weeklyQuestInfo); }
    static void SetWeeklyQuestInfo(std::string value) { Set(&Root::weeklyQuestInfo, std::move(value)); }
};
