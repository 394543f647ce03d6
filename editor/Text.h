#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

// Taking apart what designers type and what tables hold.
namespace Text {

// The parts point into `text`. There is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Nothing unless the whole text, blanks aside, is one number.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace Text
