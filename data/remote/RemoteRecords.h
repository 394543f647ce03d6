#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/ItemInfo.h"
#include "framework/json/JsonHelper.h"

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

// The elements of a bare JSON array, each as a text of its own. Throws Brindle::JsonError for a text that is
// not such an array.
std::vector<std::string> SplitRemoteArray(std::string_view value);
// Whether a record names a device other than `device`. Throws Brindle::JsonError when it cannot tell.
bool IsForAnotherDevice(std::string_view record, std::string_view device);
void WarnOfUnreadableValue(std::string_view key, std::string_view value, std::string_view fault);
// `index` counts from 1.
void WarnOfSkippedRecord(std::string_view key, std::size_t index, std::string_view record,
                         std::string_view fault);

// What keeps a record from being used, or nothing.
template <class Record>
using RemoteRecordCheck = std::function<std::optional<std::string>(const Record&)>;

// The records of a remote value, read one by one so that a mistake in one costs only that one: a record that
// cannot be read, or that `check` finds a fault in, is left out with a warning that names it. Given a device,
// only the records that name it are read: another device's are passed over unread, so that a mistake in one
// does not fill the log of every other device. An empty value holds none; so does one that is not an array,
// with a warning.
template <class Record>
std::vector<Record> ReadRemoteRecords(std::string_view key, std::string_view value,
                                      std::optional<std::string_view> device = {},
                                      const RemoteRecordCheck<Record>& check = {}) {
    std::vector<std::string> texts;
    try {
        if (!value.empty()) texts = SplitRemoteArray(value);
    } catch (const Brindle::JsonError& error) {
        WarnOfUnreadableValue(key, value, error.what());
    }
    std::vector<Record> records;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        std::optional<std::string> fault;
        try {
            if (device && IsForAnotherDevice(texts[index], *device)) continue;
            Record record = Brindle::JsonHelper::RecordFromJson<Record>(texts[index]);
            if (check) fault = check(record);
            if (!fault) records.push_back(std::move(record));
        } catch (const Brindle::JsonError& error) {
            fault = error.what();
        }
        if (fault) WarnOfSkippedRecord(key, index + 1, texts[index], *fault);
    }
    return records;
}
