/*
 * Writes a point as text; the doubled braces in the format come out single.
 */
#include "framework/Point.h"

#include <fmt/core.h>

namespace Brindle {

std::string Point::ToString() const {
    return fmt::format("{{X={},Y={}}}", x, y);
}

}  // namespace Brindle
