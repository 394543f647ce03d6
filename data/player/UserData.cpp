/*
 * Reads and writes the fields of the user record by member pointer, either in the user file or in
 * the preferences, where LegacyKey finds the key for the same pointer. The store is chosen anew at
 * each call. The overloads for flags, counters and texts differ in their defaults and in whether
 * Set asks for a save itself.
 */
#include "data/player/UserData.h"

#include "data/AppState.h"
#include "data/saves/DataManager.h"
#include "data/saves/LegacyKeys.h"
#include "engine/storage/Preferences.h"

namespace {

// The defaults for flags and texts that the preferences do not hold.
const UserDataRoot kNewUser;

SaveFile<UserDataRoot>& File() {
    return AppState::Get().dataManager->userFile;
}

}  // namespace

bool UserData::Get(bool Root::*flag) {
    if (AppState::UsesSaveFiles()) return File().Get().*flag;
    // Preferences keep a flag as a number, and only 1 reads as true.
    return Preferences::GetInt(LegacyKey(flag), kNewUser.*flag) == 1;
}

int UserData::Get(int Root::*counter) {
    if (AppState::UsesSaveFiles()) return File().Get().*counter;
    return Preferences::GetInt(LegacyKey(counter));
}

std::string UserData::Get(std::string Root::*text) {
    if (AppState::UsesSaveFiles()) return File().Get().*text;
    return Preferences::GetString(LegacyKey(text), kNewUser.*text);
}

void UserData::Set(bool Root::*flag, bool value) {
    if (!AppState::UsesSaveFiles()) return Preferences::SetInt(LegacyKey(flag), value);
    File().Change().*flag = value;
    File().SaveAsync();
}

void UserData::Set(int Root::*counter, int value) {
    if (!AppState::UsesSaveFiles()) return Preferences::SetInt(LegacyKey(counter), value);
    File().Change().*counter = value;
}

void UserData::Set(std::string Root::*text, std::string value) {
    if (!AppState::UsesSaveFiles()) return Preferences::SetString(LegacyKey(text), value);
    File().Change().*text = std::move(value);
    if (text == &Root::installVersion || text == &Root::giftNumber) File().SaveAsync();
}

std::string UserData::InstallVersion() {
    const std::string stored = Get(&Root::installVersion);
    return stored.empty() ? AppState::kOldestVersion : stored;
}
