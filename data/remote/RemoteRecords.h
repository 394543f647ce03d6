#pragma once

#include <string>
#include <vector>

#include "data/player/ItemInfo.h"

// The records inside remote values; each value is a bare JSON array of them.

// The weights with which the first and the second ad network share one kind of ad.
struct AdRate {
    int admob = 0;
    int unity = 0;

    void Describe(Brindle::JsonMembers& members) { members("admob", admob)("unity", unity); }
};

using InterstitialRate = AdRate;
using RewardedVideoRate = AdRate;

// Puts back the progress of a device that has lost it.
struct RestoreUserInfo {
    std::string adid;
    int lastLevel = 0;
    int coin = 0;

    void Describe(Brindle::JsonMembers& members) {
        members("adid", adid)("lastLevel", lastLevel)("coin", coin);
    }
};

// A gift for one device, which receives each gift number once.
struct GiftUserInfo {
    std::string adid;
    std::string giftNumber;
    std::string dueDate;  // Its last day, "yyyyMMdd".
    std::vector<ItemInfo> items;

    void Describe(Brindle::JsonMembers& members) {
        members("adid", adid)("giftNumber", giftNumber)("dueDate", dueDate)("items", items);
    }
};
