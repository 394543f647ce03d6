#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Object;
class Random;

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

// The topmost first. Finding a touch point is slow, so `isWanted` can pass over a control before that.
std::vector<Control> Controls(const std::function<bool(const Control&)>& isWanted = {});
// A point at which a press reaches some control. It tries one point on each, so it may find none.
std::optional<Vec2> AnyTouchPoint(Random& random);
// The texts on screen, without their colour tags, in the order of the hierarchy.
std::vector<std::string> Labels();

}  // namespace View
