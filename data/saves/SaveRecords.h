#pragma once

#include <map>
#include <string>

// The contents of the three save files. The names and the order of the fields are part of the file format.

struct UserLevelData {
    int num = 0;  // The level number in records made by the migration; nothing reads it.
    int starCount = 0;
    int bestScore = 0;
    int failCount = 0;
    bool isGainReward = false;

    bool operator==(const UserLevelData&) const = default;
    std::string ToString() const;
};

struct UserLevelDataRoot {
    std::map<int, UserLevelData> levels;  // By level number.

    bool operator==(const UserLevelDataRoot&) const = default;
};

struct InventoryDataRoot {
    int coin = 0;
    int rainbow = 0;
    int lineBurster = 0;
    int firecracker = 0;
    int bomb = 0;
    int unlimitedMoves = 0;
    int adsfree = 0;
    int i250coins = 0;
    int i780coins = 0;
    int i1350coins = 0;
    int i2850coins = 0;
    int i6000coins = 0;
    int welcome_500coins = 0;
    int welcome_1560coins = 0;
    int welcome_2700coins = 0;
    int welcome_5700coins = 0;
    int welcome_12000coins = 0;
    int starterpack = 0;
    int weekendpack = 0;

    bool operator==(const InventoryDataRoot&) const = default;
    std::string ToString() const;
};

struct UserDataRoot {
    bool isFirstRun = true;
    bool isFirstFirecrackerBooster = true;
    bool isFirstBombBooster = true;
    bool isUnlockBombItem = false;
    bool isUnlockRainbowItem = false;
    bool isUnlockLineBursterItem = false;
    bool isUnlockFirecrackerItem = false;
    bool isUnlockUnlimitedMovesItem = false;
    bool isOpenedReview = false;
    bool isAgreePrivacyPolicy = false;
    bool dontShowRemoveAds = false;  // Only carried along.
    int shootCount = 0;
    int useBombCount = 0;
    int useRainbowCount = 0;
    int useLineBursterCount = 0;
    int useFirecrackerCount = 0;
    int useUnlimitedMovesCount = 0;
    int showRemoveAdsCount = 0;  // Only carried along.
    std::string installVersion;
    std::string giftNumber;
    std::string treasureHuntReward = "0/0/0/0,0/0,0/0,0/0,0/0,0/0,0/0,0/0,0/0,0";
    std::string timeAttackReward = "0/0/0/0/0/0,0/0,0/0,0";
    std::string weeklyQuestInfo = "0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0";

    bool operator==(const UserDataRoot&) const = default;
    std::string ToString() const;
};
