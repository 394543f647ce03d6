/*
 * Turns fractional extents into whole ones, with Ceil and Round both ending in Truncate.
 */
#include "framework/Size.h"

#include <fmt/core.h>

namespace Brindle {

Size Size::Ceil(Vec2 value) {
    return Truncate(glm::ceil(value));
}

// Cuts toward zero: 2.7 gives 2 and -2.7 gives -2.
Size Size::Truncate(Vec2 value) {
    return {static_cast<int>(value.x), static_cast<int>(value.y)};
}

Size Size::Round(Vec2 value) {
    return Truncate({std::nearbyint(value.x), std::nearbyint(value.y)});
}

std::string Size::ToString() const {
    return fmt::format("{{Width={}, Height={}}}", width, height);
}

}  // namespace Brindle
