#pragma once

#include <compare>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

class Painter;

// What an object inherits from those above it about how it is drawn and hit.
struct DrawState {
    // Drawing goes in this order, and among equals in the order of the hierarchy.
    struct Order {
        bool isOverlay = false;
        int sortingOrder = 0;
        // The depth, negated.
        float nearness = 0;

        auto operator<=>(const Order&) const = default;
    };

    // The state of an object as the next picture will find it, with its own drawables' changes.
    static DrawState Of(const Object& object);
    // The state above the top of the scene: seen through the main camera and sorted by depth.
    static DrawState Initial();
    // Goes from the parent's state to that of `object`.
    void Enter(const Object& object);

    Affine LocalToScreen() const { return worldToScreen * localToWorld; }
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return LocalToScreen().Inverse()(screenPoint); }

    Affine localToWorld;
    Affine worldToScreen;
    float depth = 0;
    Order order;
    // False under a canvas, where the hierarchy alone decides.
    bool sortsByDepth = true;
    // In screen pixels.
    Rect clip;
    float alpha = 1;
    // False where the pointer passes through.
    bool takesInput = true;
};

// A component that has a part in the picture: it draws, or changes how its object and all below it are drawn,
// or is a target for the pointer.
class Drawable : public Component {
public:
    virtual void Modify(DrawState&) const {}
    virtual void Draw(Painter&) {}
    // What it covers, in the object's own units.
    virtual Rect Area() const { return {}; }

protected:
    // An override must call this one.
    void OnCreate() override { Owner().drawables.push_back(this); }
};

// A drawable with a colour.
class Visual : public Drawable {
public:
    Color color;
};
