/*
 * Cuts texts into views without copying characters, so a result lives only as long as the text
 * behind it.
 */
#include "engine/util/Text.h"

#include <algorithm>

std::vector<std::string_view> Text::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    parts.reserve(std::ranges::count(text, separator) + 1);
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::string_view Text::Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // A text of nothing but blanks gives npos, which the minimum turns into removing all of it;
    // below, npos + 1 is 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}
