#pragma once

#include <optional>
#include <string_view>

// Major * 10000 + minor * 100 + patch, from the first three dotted parts. Nothing unless those are numbers
// and the score fits.
std::optional<int> VersionScore(std::string_view version);
