#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The form in which features store their state: records separated by "/", each a list of decimal integers
// separated by ",".
namespace NumberText {

using Record = std::vector<int>;

// Nothing when any field is not an integer.
std::optional<std::vector<Record>> Parse(std::string_view text);
std::string Format(const std::vector<Record>& records);

}  // namespace NumberText
