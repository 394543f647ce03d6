#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Object;

// What a player can see and touch in the current world. Points are screen pixels from the lower left.
namespace View {

// An object that takes pointer events.
struct Control {
    Object* object;
    bool isOnScreen;
    // Where a press reaches it, as near its middle as may be; nothing when it is covered or takes no input.
    std::optional<Vec2> touchPoint;

    // By its object's name or by the text of a label on it.
    bool IsCalled(std::string_view name) const;
};

// The topmost first.
std::vector<Control> Controls();
// The texts on screen, without their colour tags, in the order of the hierarchy.
std::vector<std::string> Labels();

}  // namespace View
