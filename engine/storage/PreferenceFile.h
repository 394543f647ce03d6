#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The text of the preference store: one JSON object whose members are 32-bit integers and strings.
namespace PreferenceFile {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Throws std::runtime_error for a text that is not a JSON object, saying where one that is no JSON at all
// goes wrong. A member of any other kind, or a number beyond 32 bits, is left out, and `leftOut` gets a line
// that names it and what it holds.
Values Parse(std::string_view text, std::vector<std::string>* leftOut = nullptr);
std::string Format(const Values& values);

}  // namespace PreferenceFile
