/*
 * Turns dotted text into three numbers and back.
 */
#include "framework/utilities/SemanticVersion.h"

#include <fmt/core.h>

#include "engine/util/Text.h"

namespace Brindle {

SemanticVersion::SemanticVersion(std::string_view text) {
    std::vector<std::string_view> parts = Text::Split(text, '.');
    // Pads a short text with empty parts and drops extra ones, so the three reads below stay in
    // range: "2.5" becomes 2.5.0.
    parts.resize(3);
    major = Text::ToNumber<int>(parts[0]).value_or(0);
    minor = Text::ToNumber<int>(parts[1]).value_or(0);
    patch = Text::ToNumber<int>(parts[2]).value_or(0);
}

std::string SemanticVersion::ToString() const {
    return fmt::format("{0}.{1}.{2}", major, minor, patch);
}

}  // namespace Brindle
