#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// The text of the preference store: one JSON object whose members are 32-bit integers and strings.
namespace PreferenceFile {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Throws std::runtime_error for any other text.
Values Parse(std::string_view text);
std::string Format(const Values& values);

}  // namespace PreferenceFile
