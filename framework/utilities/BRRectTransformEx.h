#pragma once

#include "engine/ui/UiRect.h"

namespace Brindle::BRRectTransformEx {

// The box in the world from the rectangle's lower left corner to its upper right one.
inline Rect GetBounds(const UiRect& rect) {
    const Affine toWorld = rect.Owner().LocalToWorld();
    return {toWorld(rect.Area().min), toWorld(rect.Area().max)};
}

}  // namespace Brindle::BRRectTransformEx
