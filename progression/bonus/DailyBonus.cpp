#include "progression/bonus/DailyBonus.h"

#include "data/AppState.h"
#include "engine/storage/Preferences.h"
#include "progression/stored/StoredDates.h"

namespace DailyBonus {
namespace {

constexpr std::string_view kStartKey = "DAILY_BONUS_START2";
constexpr std::string_view kReceiveKey = "DAILY_BONUS_RECEIVE2";
constexpr std::string_view kOldStartKey = "DAILY_BONUS_START";
constexpr std::string_view kOldReceiveKey = "DAILY_BONUS_RECEIVE";
constexpr int kLastVersionWithOldDates = 10802;
// An old cycle that began more days ago than this is not carried over.
constexpr int kOldestCarriedOver = 9;

// No reward taken yet means none on any day of the cycle, so that none is ticked that was not paid.
Date Received() {
    const std::optional<Date> received = StoredDates::Read(kReceiveKey);
    if (received) return *received;
    return StoredDates::Read(kStartKey).value_or(Date::Today()) + -1;
}

}  // namespace

bool IsDue() {
    return StoredDates::IsPassed(Current().received, Date::Today());
}

BonusCycle Current() {
    const Date today = Date::Today();
    const BonusCycle stored{StoredDates::Read(kStartKey).value_or(today), Received()};
    BonusCycle cycle = stored;
    // A reward taken on a day far ahead counts as taken today: the cycle goes on tomorrow.
    if (StoredDates::IsFarAhead(cycle.received, today)) cycle = cycle.MovedBy(today - cycle.received);
    if (cycle.IsOverOn(today)) cycle = BonusCycle::StartingOn(today);
    if (cycle != stored || !Preferences::HasKey(kStartKey) || !Preferences::HasKey(kReceiveKey)) Store(cycle);
    return cycle;
}

void Store(const BonusCycle& cycle) {
    StoredDates::Write(kStartKey, cycle.start);
    StoredDates::Write(kReceiveKey, cycle.received);
}

void MarkReceived(Date day) {
    StoredDates::Write(kReceiveKey, day);
}

void DataMigration() {
    if (AppState::Get().installVersionScore > kLastVersionWithOldDates || Preferences::HasKey(kStartKey))
        return;

    const Date today = Date::Today();
    const BonusCycle fresh = BonusCycle::StartingOn(today);
    const Date oldStart = StoredDates::ReadOld(kOldStartKey).value_or(fresh.start);
    const BonusCycle old{oldStart, StoredDates::ReadOld(kOldReceiveKey).value_or(oldStart + -1)};
    const int oldIndex = old.IndexOf(today);
    const bool isCarriedOver = oldIndex >= 0 && oldIndex <= kOldestCarriedOver;
    Store(isCarriedOver ? old : fresh);
    if (!isCarriedOver) AppState::ReportBug(EventParameters{{"oldIndex", std::to_string(oldIndex)}});
    Preferences::DeleteKey(kOldStartKey);
    Preferences::DeleteKey(kOldReceiveKey);
}

}  // namespace DailyBonus
