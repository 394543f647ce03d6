/*
 * Describes the fields of the save records in constexpr tables, which pair a name in the file and
 * a preference key with a pointer to member. ForEachMember walks a record's table and hands over
 * each entry together with the live field, while KeyOf searches the table from the field to its
 * key. A field left out of its table is invisible to both.
 */
#pragma once

#include <string_view>
#include <variant>

#include "data/saves/SaveRecords.h"

// One field of a save record. The tables below drive the file format, the legacy keys and the migration.
template <class Record>
struct SavedMember {
    std::string_view name;  // In the save file.
    // Empty for a field without a key, such as num or showRemoveAdsCount.
    std::string_view key;   // In the preference store, after the record's prefix; an item's key is its id.
    std::variant<bool Record::*, int Record::*, std::string Record::*> field;
};

// Only declared, so a record type without a specialization below fails to compile.
template <class Record>
struct SaveSchema;

template <>
struct SaveSchema<UserLevelData> {
    using Record = UserLevelData;
    static constexpr std::string_view kClassName = "DataManager+UserLevelData";
    static constexpr SavedMember<Record> kMembers[] = {
        {"num", "", &Record::num},
        {"starCount", "SC", &Record::starCount},
        {"bestScore", "BS", &Record::bestScore},
        {"failCount", "FC", &Record::failCount},
        {"isGainReward", "IGR", &Record::isGainReward},
    };
};

template <>
struct SaveSchema<InventoryDataRoot> {
    using Record = InventoryDataRoot;
    static constexpr std::string_view kClassName = "DataManager+InventoryDataRoot";
    // A key that opens with a digit cannot be a C++ identifier, so its field has an i in front:
    // 250coins becomes i250coins. LogForm relies on that single extra letter when it compares
    // name.substr(1) with the key.
    static constexpr SavedMember<Record> kMembers[] = {
        {"coin", "Coin", &Record::coin},
        {"rainbow", "Rainbow", &Record::rainbow},
        {"lineBurster", "LineBurster", &Record::lineBurster},
        {"firecracker", "Firecracker", &Record::firecracker},
        {"bomb", "Bomb", &Record::bomb},
        {"unlimitedMoves", "UnlimitedMoves", &Record::unlimitedMoves},
        {"adsfree", "adsfree", &Record::adsfree},
        {"i250coins", "250coins", &Record::i250coins},
        {"i780coins", "780coins", &Record::i780coins},
        {"i1350coins", "1350coins", &Record::i1350coins},
        {"i2850coins", "2850coins", &Record::i2850coins},
        {"i6000coins", "6000coins", &Record::i6000coins},
        {"welcome_500coins", "welcome_500coins", &Record::welcome_500coins},
        {"welcome_1560coins", "welcome_1560coins", &Record::welcome_1560coins},
        {"welcome_2700coins", "welcome_2700coins", &Record::welcome_2700coins},
        {"welcome_5700coins", "welcome_5700coins", &Record::welcome_5700coins},
        {"welcome_12000coins", "welcome_12000coins", &Record::welcome_12000coins},
        {"starterpack", "starterpack", &Record::starterpack},
        {"weekendpack", "weekendpack", &Record::weekendpack},
    };
};

template <>
struct SaveSchema<UserDataRoot> {
    using Record = UserDataRoot;
    static constexpr std::string_view kClassName = "DataManager+UserDataRoot";
    static constexpr SavedMember<Record> kMembers[] = {
        {"isFirstRun", "IsFirstRun", &Record::isFirstRun},
        {"isFirstFirecrackerBooster", "IsFirstFirecrackerBooster", &Record::isFirstFirecrackerBooster},
        {"isFirstBombBooster", "IsFirstBombBooster", &Record::isFirstBombBooster},
        {"isUnlockBombItem", "IsUnlockBombItem", &Record::isUnlockBombItem},
        {"isUnlockRainbowItem", "IsUnlockRainbowItem", &Record::isUnlockRainbowItem},
        {"isUnlockLineBursterItem", "IsUnlockLineBursterItem", &Record::isUnlockLineBursterItem},
        {"isUnlockFirecrackerItem", "IsUnlockFirecrackerItem", &Record::isUnlockFirecrackerItem},
        {"isUnlockUnlimitedMovesItem", "IsUnlockUnlimitedMovesItem", &Record::isUnlockUnlimitedMovesItem},
        {"isOpenedReview", "IsOpenedReview", &Record::isOpenedReview},
        {"isAgreePrivacyPolicy", "IsAgreePrivacyPolicy", &Record::isAgreePrivacyPolicy},
        {"dontShowRemoveAds", "", &Record::dontShowRemoveAds},
        {"shootCount", "ShootCount", &Record::shootCount},
        {"useBombCount", "UseBombCount", &Record::useBombCount},
        {"useRainbowCount", "UseRainbowCount", &Record::useRainbowCount},
        {"useLineBursterCount", "UseLineBursterCount", &Record::useLineBursterCount},
        {"useFirecrackerCount", "UseFirecrackerCount", &Record::useFirecrackerCount},
        {"useUnlimitedMovesCount", "UseUnlimitedMovesCount", &Record::useUnlimitedMovesCount},
        {"showRemoveAdsCount", "", &Record::showRemoveAdsCount},
        {"installVersion", "InstallVersion", &Record::installVersion},
        {"giftNumber", "GiftNumber", &Record::giftNumber},
        {"treasureHuntReward", "TreasureHuntReward", &Record::treasureHuntReward},
        {"timeAttackReward", "TimeAttackReward", &Record::timeAttackReward},
        {"weeklyQuestInfo", "WeeklyQuestInfo", &Record::weeklyQuestInfo},
    };
};

// Calls visit(member, value) for each field of `record`, in file order.
template <class Record, class Visitor>
void ForEachMember(Record& record, Visitor visit) {
    // Record is deduced as const for a const record, and the specializations exist for the plain
    // type.
    for (const auto& member : SaveSchema<std::remove_const_t<Record>>::kMembers) {
        // The lambda is instantiated for bool, int and std::string fields, so `visit` must accept
        // all three. It gets the field itself, not a copy, and can assign to it unless the record
        // is const.
        std::visit([&](auto field) { visit(member, record.*field); }, member.field);
    }
}

// The preference key of a field, found by linear search: KeyOf(&InventoryDataRoot::i250coins)
// gives "250coins".
template <class Record, class T>
std::string_view KeyOf(T Record::*field) {
    for (const SavedMember<Record>& member : SaveSchema<Record>::kMembers) {
        // The bare pointer is first wrapped in the same variant type. Two variants are equal only
        // when they hold the same alternative and the same pointer, so an int field never matches
        // a bool one.
        if (member.field == decltype(member.field)(field)) return member.key;
    }
    // The same result as for a listed field whose key is empty, so a caller cannot tell the two
    // apart.
    return {};
}
