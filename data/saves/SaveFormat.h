#pragma once

#include <string>
#include <string_view>

#include "data/saves/SaveRecords.h"
#include "data/saves/nrbf/Nrbf.h"

// The bytes of a save file, for the three root records: UserLevelDataRoot, InventoryDataRoot, UserDataRoot.
template <class Root>
std::string EncodeSave(const Root& root);

// Members that the file lacks and null texts keep a new record's value. Throws NrbfError.
template <class Root>
Root DecodeSave(std::string_view bytes);

template <>
std::string EncodeSave(const UserLevelDataRoot& root);
template <>
UserLevelDataRoot DecodeSave(std::string_view bytes);
