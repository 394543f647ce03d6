#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Brindle {

// A version of three numbers, ordered by the first that differs.
struct SemanticVersion {
    // From a dotted text. A part that is missing or no number counts 0, and further parts are ignored.
    explicit SemanticVersion(std::string_view text);

    std::string ToString() const;
    auto operator<=>(const SemanticVersion&) const = default;

    int major = 0;
    int minor = 0;
    int patch = 0;
};

}  // namespace Brindle
