#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

// Taking texts apart. The answers point into the text that was given.
namespace Text {

// There is always at least one part.
std::vector<std::string_view> Split(std::string_view text, char separator);
// Without blanks, tabs and carriage returns at either end.
std::string_view Trim(std::string_view text);

// Nothing unless the whole text is one number that fits.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace Text
