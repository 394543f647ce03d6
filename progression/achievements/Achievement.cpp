/*
 * Keeps an achievement's state in the preferences, reads it from there whenever asked, and raises
 * it when the achievement's request is broadcast.
 */
#include "progression/achievements/Achievement.h"

#include "engine/core/Messenger.h"
#include "engine/storage/Preferences.h"
#include "progression/achievements/AchievementManager.h"

Achievement::Achievement(const AchievementInfo& info, int index)
    : groupIndex(static_cast<int>(info.family)), index(index), info(info) {}

std::string Achievement::Key() const {
    return std::string(SAVE_KEY_PREFIX).append(ID());
}

// Only ASCII letters are raised, whatever the locale: "Clear10" gives "REQUEST_CLEAR10".
std::string Achievement::Request() const {
    std::string request = "REQUEST_";
    for (const char letter : ID())
        request += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return request;
}

// The clamp turns a stored 7 into REWARDED and a negative number into TRACKING.
STATE Achievement::State() const {
    const STATE stored{Preferences::GetInt(Key())};
    return std::clamp(stored, STATE::TRACKING, STATE::REWARDED);
}

// Stores before telling the listeners, so one that calls State() sees the new value.
void Achievement::SetState(STATE value) {
    if (State() >= value) return;
    Preferences::SetInt(Key(), static_cast<int>(value));
    OnChangeState(*this, value);
}

void Achievement::BeginTracking() {
    Messenger::AddListener(Request(), *this, [this] { OnClear(); });
}

void Achievement::EndTracking() {
    Messenger::RemoveListener(Request(), *this);
}

void Achievement::OnEnable() {
    AchievementManager::Register(*this);
}
