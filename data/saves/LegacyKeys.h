#pragma once

#include <string>

#include "data/saves/SaveSchema.h"

// The preference keys under which old installs keep the fields of the three save records.

template <class T>
std::string LegacyKey(T UserDataRoot::*field) {
    return "U" + std::string(KeyOf(field));
}

inline std::string LegacyItemKey(std::string_view itemId) {
    return "I" + std::string(itemId);
}

inline std::string LegacyKey(int InventoryDataRoot::*counter) {
    return LegacyItemKey(KeyOf(counter));
}

template <class T>
std::string LegacyKey(int levelNumber, T UserLevelData::*field) {
    return "L" + std::to_string(levelNumber) + "." + std::string(KeyOf(field));
}
