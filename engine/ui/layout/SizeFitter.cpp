#include "engine/ui/layout/SizeFitter.h"

#include "engine/ui/layout/LayoutElement.h"

namespace {

// A size that rests on stretched anchors comes back with rounding errors.
constexpr float kTolerance = 0.001f;

}  // namespace

bool SizeFitter::Apply() {
    const Vec2 present = GetRect().Size();
    const Vec2 preferred = LayoutElement::PreferredSizeOf(GetRect());
    const Vec2 size{fit == Fit::Height ? present.x : preferred.x,
                    fit == Fit::Width ? present.y : preferred.y};
    if (glm::distance(size, present) < kTolerance) return false;
    GetRect().SetSize(size);
    return true;
}
