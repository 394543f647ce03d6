/*
 * Works out the size that a rectangle asks for, from the parts on its object.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Axis.h"
#include "engine/ui/layout/LayoutGroup.h"

Vec2 LayoutElement::PreferredSizeOf(const UiRect& rect) {
    const Object& object = rect.Owner();
    Vec2 size{0};
    if (const auto* group = object.Get<LayoutGroup>())
        size = group->PreferredSize();
    else if (auto* graphic = object.Get<Graphic>())
        size = graphic->PreferredSize();

    // Overrides axis by axis, so an element can fix the height alone; zero counts as a size, a
    // negative value does not.
    if (const auto* element = object.Get<LayoutElement>())
        for (const Axis axis : kAxes)
            if (element->preferredSize[axis] >= 0) size[axis] = element->preferredSize[axis];
    return size;
}
