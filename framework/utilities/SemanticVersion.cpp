#include "framework/utilities/SemanticVersion.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Brindle {

SemanticVersion::SemanticVersion(std::string_view text) {
    for (int* number : {&major, &minor, &patch}) {
        const std::string_view part = text.substr(0, text.find('.'));
        const char* end = part.data() + part.size();
        if (std::from_chars(part.data(), end, *number).ptr != end) *number = 0;
        text.remove_prefix(std::min(text.size(), part.size() + 1));
    }
}

std::string SemanticVersion::ToString() const {
    return fmt::format("{0}.{1}.{2}", major, minor, patch);
}

}  // namespace Brindle
