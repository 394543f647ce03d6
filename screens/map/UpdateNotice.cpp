/*
 * Chooses a version to announce and keeps the day of the last notice in the preferences.
 * TakeDueVersion asks WantedVersion first; if there is none, it deletes the stored day, otherwise
 * that day decides whether the notice is due. Giving the version out also stores today, so the
 * call is not a mere query.
 */
#include "screens/map/UpdateNotice.h"

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/remote/RemoteConfigCustom.h"
#include "engine/storage/Preferences.h"
#include "framework/native/NativeInterface.h"
#include "progression/stored/StoredDates.h"

namespace {

constexpr char kShownDayKey[] = "UPDATE_IMPRESSION_TIME";
constexpr int kFewLevelsLeft = 20;

bool IsNewer(std::string_view version) {
    return AppState::GetVersionScore(Brindle::NativeInterface::GetBundleVersion()) <
           AppState::GetVersionScore(version);
}

std::optional<std::string> WantedVersion() {
    // A required version goes before a released one and doesn't depend on how many levels are
    // left.
    if (std::string required = RemoteConfigCustom::GetVersion(); IsNewer(required)) return required;
    // With 500 levels this holds from last opened level 481 on: 500 < 481 + 20, but not 500 < 480
    // + 20.
    const bool isNearEnd =
        std::ssize(AppState::Get().levels) < AppState::GetLastOpenedLevel().levelNumber + kFewLevelsLeft;
    if (std::string released = RemoteConfigCustom::GetReleaseVersion(); isNearEnd && IsNewer(released))
        return released;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> UpdateNotice::TakeDueVersion() {
    auto version = WantedVersion();
    if (!version) {
        Preferences::DeleteKey(kShownDayKey);
        return std::nullopt;
    }
    const Date today = Date::Today();
    const auto shownDay = StoredDates::ParseOld(Preferences::GetString(kShownDayKey), false);
    if (shownDay && StoredDates::IsFarAhead(*shownDay, today)) {
        // A clock put right from far ahead: the notice counts as shown today, as a daily reward would.
        Preferences::SetString(kShownDayKey, today.ToString("/"));
        return std::nullopt;
    }
    if (!StoredDates::IsPassed(shownDay, today)) return std::nullopt;
    Preferences::SetString(kShownDayKey, today.ToString("/"));
    return version;
}
