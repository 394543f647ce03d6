#pragma once

#include <string>
#include <string_view>

// What a JSON parser's exception says, without the library's tag in front
// ("[json.exception.parse_error.101]"), which means nothing to whoever edits the text.
inline std::string JsonErrorText(std::string_view message) {
    return std::string(message.substr(message.find(' ') + 1));
}
