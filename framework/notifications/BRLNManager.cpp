/*
 * Expands each row of a JSON table into a series of dated requests and raises one event for each,
 * after an event that withdraws the earlier ones. A request's key is built from the row's key and
 * a running number. Register and AllUnregister must therefore count a row's notifications alike,
 * which NotificationCount ensures.
 */
#include "framework/notifications/BRLNManager.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "framework/json/JsonHelper.h"
#include "framework/notifications/Alarm.h"
#include "framework/notifications/BRLNMessageData.h"

namespace Brindle {
namespace {

constexpr std::string_view kSwitchKey = "LOCAL_NOTIFICATION";
constexpr std::string_view kTableFile = "LocalNotification.json";

struct Table {
    Table() {
        const std::optional<std::string> text = Resources::ReadText(kTableFile);
        // A missing or unreadable table leaves no rows; Register then still raises the withdrawal
        // and turns the switch on.
        if (!text) return;
        try {
            if (auto rows = JsonHelper::FromJson<BRLNMessageData>(*text)) messages = std::move(*rows);
        } catch (const JsonError& error) {
            Log::Error("{}: {}", kTableFile, error.what());
        }
    }

    std::vector<BRLNMessageData> messages;
};

struct Events {
    BRLNRegistEvent onRegister;
    BRLNUnregistEvent onUnregister;
};

bool IsDaily(const BRLNMessageData& message) {
    return message.dayOfWeek == BRLM_DAY_OF_WEEK::ALL;
}

// With a registerCount of 4, a daily row gives 28 notifications and a weekday row 4.
int NotificationCount(const BRLNMessageData& message) {
    return message.registerCount * (IsDaily(message) ? Date::kDaysInWeek : 1);
}

// Index 3 of row "A" gives "A3". No row's key may be another's plus digits, since "A1" with index
// 0 and "A" with index 10 both give "A10".
std::string RequestKey(const BRLNMessageData& message, int index) {
    return message.key + std::to_string(index);
}

// A weekday message starts today even when its time has passed; Alarm then drops that one.
DateTime FirstTime(const BRLNMessageData& message, DateTime now) {
    // A daily message for 9:00 starts tomorrow if it is now 10:00, and today if it is 8:00.
    const DateTime today = DateTime::Of(now.GetDate(), message.hour, message.minute);
    if (IsDaily(message)) return now > today ? today + DateTime::kDay : today;
    // MON becomes 0, so DayOfWeek must count from Monday as 0 too. Adding 7 keeps the remainder
    // from going negative: for a Tuesday message on a Friday, (1 - 4 + 7) % 7 is 4 days ahead.
    const int weekday = static_cast<int>(message.dayOfWeek) - static_cast<int>(BRLM_DAY_OF_WEEK::MON);
    return today +
           (weekday - now.GetDate().DayOfWeek() + Date::kDaysInWeek) % Date::kDaysInWeek * DateTime::kDay;
}

}  // namespace

BRLNRegistEvent& BRLNManager::OnRegister() {
    return World::Local<Events>().onRegister;
}

BRLNUnregistEvent& BRLNManager::OnUnregister() {
    return World::Local<Events>().onUnregister;
}

bool BRLNManager::IsEnabled() {
    // The first question stores the default, which is on.
    if (!Preferences::HasKey(kSwitchKey)) SetIsEnabled(true);
    return Preferences::GetInt(kSwitchKey) == 1;
}

void BRLNManager::SetIsEnabled(bool value) {
    Preferences::SetInt(kSwitchKey, value);
    Preferences::Save();
}

void BRLNManager::Register() {
    Unregister();
    const DateTime now = DateTime::Now();
    for (const BRLNMessageData& message : World::Local<Table>().messages) {
        // Without a text there is nothing to draw from below.
        if (message.descriptions.empty()) continue;
        const DateTime first = FirstTime(message, now);
        // Daily rows step by one day and weekday rows by seven, so a weekday row's third request
        // lies 14 days after its first.
        const std::int64_t period = DateTime::kDay * (IsDaily(message) ? 1 : Date::kDaysInWeek);
        for (int i = 0; i < NotificationCount(message); ++i) {
            const std::string& text = Random::Cosmetic().Pick(message.descriptions);
            OnRegister()(RequestKey(message, i), message.title, text, first + i * period);
        }
    }
    SetIsEnabled(true);
}

void BRLNManager::Unregister() {
    OnUnregister()();
}

// Only deletes the stored ids and raises no event, so it withdraws nothing from the platform.
void BRLNManager::AllUnregister() {
    for (const BRLNMessageData& message : World::Local<Table>().messages) {
        for (int i = 0; i < NotificationCount(message); ++i)
            Preferences::DeleteKey(Alarm::IdKey(RequestKey(message, i)));
    }
    Preferences::Save();
}

}  // namespace Brindle
