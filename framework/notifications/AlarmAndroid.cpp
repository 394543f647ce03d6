/*
 * Keeps a list of scheduled notifications beside the plug-in's own and stores it as JSON, while
 * one more preference per request key holds that request's id. Registering withdraws the key's
 * earlier entry, picks an id, calls the plug-in and saves both records. A failed plug-in call is
 * logged and does not stop the list from being updated.
 */
#include "framework/notifications/AlarmAndroid.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/json/JsonHelper.h"
#include "framework/native/Java.h"
#include "framework/notifications/Alarm.h"

namespace Brindle {
namespace {

constexpr std::string_view kEntriesKey = "Alarm";
constexpr std::string_view kPlugInClass = "com.tidewellgames.notification.LocalNotification";

// A JavaError from the class lookup, the instance or the method itself ends here as false, so
// callers need no handler of their own.
bool CallPlugIn(std::string_view method, const std::vector<JavaValue>& arguments) {
    try {
        return Java::Call<bool>(Java::Call(Java::Class(kPlugInClass), "instance"), method, arguments);
    } catch (const JavaError& error) {
        Log::Warning("{} fail : {}", method, error.what());
        return false;
    }
}

}  // namespace

AlarmAndroid::AlarmAndroid() {
    try {
        auto stored = JsonHelper::FromJson<AlarmEntry>(Preferences::GetString(kEntriesKey, "{}"));
        if (stored) entrys = std::move(*stored);
    } catch (const JsonError& error) {
        // The list then stays empty, and the next Store replaces the unreadable text.
        Log::Error("The preference \"{}\" cannot be read: {}", kEntriesKey, error.what());
    }
}

void AlarmAndroid::Register(const std::string& key, AlarmEntry entry, bool isSoundEnabled) {
    // This must precede the choice of id, so that the key's old id is free again. With ids 0, 1
    // and 2 and the key holding 1, the new entry gets 1.
    Unregister(key);
    entry.index = LowestFreeId();
    entrys.push_back(entry);
    if (!CallPlugIn("registNotification",
                    {entry.msg, entry.title, entry.date, isSoundEnabled, entry.index})) {
        Log::Warning("AlarmRegister Fail");
    }
    // Store does not save by itself; the Save below covers the list and the id together.
    Store();
    Preferences::SetInt(Alarm::IdKey(key), entry.index);
    Preferences::Save();
}

void AlarmAndroid::Unregister(const std::string& key) {
    const std::string idKey = Alarm::IdKey(key);
    if (!Preferences::HasKey(idKey)) return;
    Withdraw(Preferences::GetInt(idKey), "AlarmUnregister");
    Preferences::DeleteKey(idKey);
    Preferences::Save();
}

void AlarmAndroid::AllUnregister() {
    Withdraw(std::nullopt, "AllUnregister");
}

// After sorting, the first entry whose id differs from its position marks the gap: 0, 1, 3 gives
// 2, while 0, 1, 2 gives 3 and an empty list 0. This relies on the ids being unique and not
// negative.
int AlarmAndroid::LowestFreeId() {
    std::ranges::sort(entrys, {}, &AlarmEntry::index);
    int id = 0;
    while (id < Count() && entrys[id].index == id) ++id;
    return id;
}

void AlarmAndroid::Withdraw(std::optional<int> id, std::string_view logName) {
    const auto isMeant = [id](const AlarmEntry& entry) { return !id || entry.index == *id; };
    int failures = 0;
    for (const AlarmEntry& entry : entrys) {
        if (isMeant(entry) && !CallPlugIn("unregistNotification", {entry.index})) ++failures;
    }
    if (failures > 0) Log::Warning("{} failCnt : {}", logName, failures);
    // Entries go even if the plug-in refused, so their ids can be given out again.
    std::erase_if(entrys, isMeant);
    Store();
}

void AlarmAndroid::Store() const {
    Preferences::SetString(kEntriesKey, JsonHelper::ToJson(entrys, false));
}

}  // namespace Brindle
