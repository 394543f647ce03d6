#pragma once

#include <optional>
#include <string>

// When the map tells the player of a newer version.
namespace UpdateNotice {

// The version to announce now, by the remote values: one that is required, or one that is released when the
// player is about to run out of levels. It answers one at most once a day, and notes that day.
std::optional<std::string> TakeDueVersion();

}  // namespace UpdateNotice
