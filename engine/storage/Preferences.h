#pragma once

#include <string>
#include <string_view>

// The current world's store of integers and texts by key, read from the data folder at first use. Its file is
// replaced whole, on Save and within a second of any change. A file that cannot be read is set aside and the
// last good copy is used.
namespace Preferences {

bool HasKey(std::string_view key);
// The fallback also answers for a key that holds the other kind of value.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Hands the present state to the background writer, if it has changed.
void Save();
// The file, for messages about what it holds.
std::string FilePath();
// The world calls this once a frame.
void SaveIfDue();

}  // namespace Preferences
