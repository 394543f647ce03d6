/*
 * Answers what can be seen and pressed by asking the engine's own hit test, not by trusting an
 * object's bounds. Drawables that receive the pointer are traced up to the object that handles it,
 * and points on them are then pressed on trial through Pointer::HandlerAt. Controls searches the
 * points in a fixed order and AnyTouchPoint at random, while Labels only reads the hierarchy.
 */
#include "tools/driver/View.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/core/Random.h"
#include "engine/input/HitTest.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Label.h"

namespace {

// Fractions of a control's width and height at which a press is tried.
constexpr float kTouchFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// Climbs from the object itself through its parents and stops at the first with a live handler, so
// the innermost control wins. Null when there is none.
Object* ControlOf(Object& start) {
    for (Object* object = &start; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsLive() && dynamic_cast<PointerHandler*>(component.get())) return object;
    return nullptr;
}

// Tries up to 25 points, row by row: the centre first, then a quarter of the width on the same
// middle row. A point counts only if the press reaches this very control, so one covered by
// another is passed over.
std::optional<Vec2> TouchPoint(const Object& control, const Rect& shown) {
    for (const float y : kTouchFractions)
        for (const float x : kTouchFractions)
            if (Pointer::HandlerAt(shown.At({x, y})) == &control) return shown.At({x, y});
    return std::nullopt;
}

bool IsDrawnOver(const Drawable* upper, const Drawable* lower) {
    const auto comparison = DrawState::Of(upper->Owner()).order <=> DrawState::Of(lower->Owner()).order;
    return comparison == 0 ? FollowsInHierarchy(upper->Owner(), lower->Owner()) : comparison > 0;
}

bool IsShown(const Label& label) {
    if (!label.IsLive() || label.Text().empty()) return false;
    const DrawState state = DrawState::Of(label.Owner());
    const Affine toScreen = state.LocalToScreen();
    // An axis scaled to nothing leaves no text to see, whatever the clip says.
    const bool collapsed = toScreen.x == Vec2(0) || toScreen.y == Vec2(0);
    return state.alpha * label.color.a > 0 && !collapsed &&
           toScreen.Bounds(label.Area()).Overlaps(state.clip);
}

}  // namespace

namespace View {

bool Control::IsCalled(std::string_view name) const {
    return object->Name() == name ||
           std::ranges::any_of(object->GetAllBelow<Label>(), [&](const Label* label) {
               // The second test keeps a panel from answering to the text of a button inside it,
               // since that label belongs to the button.
               return label->PlainText() == name && ControlOf(label->Owner()) == object;
           });
}

std::vector<Control> Controls(const std::function<bool(const Control&)>& isWanted) {
    std::vector<Drawable*> targets = Pointer::Targets();
    std::ranges::stable_sort(targets, IsDrawnOver);

    std::vector<Control> controls;
    for (const Drawable* target : targets) {
        Object* object = ControlOf(target->Owner());
        // The filter sees a control with only its object filled in, so it can judge by name but
        // not by position.
        if (!object || (isWanted && !isWanted({object}))) continue;
        auto control = std::ranges::find(controls, object, &Control::object);
        // Several drawables may lead to one control. The topmost settles its place in the list,
        // and the others can only add that it is on screen or where to touch it.
        if (control == controls.end()) control = controls.insert(control, {object, false});

        const DrawState state = DrawState::Of(target->Owner());
        const Rect bounds = state.LocalToScreen().Bounds(target->Area());
        if (!bounds.Overlaps(state.clip)) continue;
        control->isOnScreen = true;
        if (!control->touchPoint) control->touchPoint = TouchPoint(*object, bounds.Intersection(state.clip));
    }
    return controls;
}

std::optional<Vec2> AnyTouchPoint(Random& random) {
    std::vector<Drawable*> targets = Pointer::Targets();
    random.Shuffle(targets);
    for (const Drawable* target : targets) {
        const Object* control = ControlOf(target->Owner());
        if (!control) continue;
        const DrawState state = DrawState::Of(target->Owner());
        const Rect bounds = state.LocalToScreen().Bounds(target->Area());
        const Vec2 point = bounds.At({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)});
        if (state.clip.Contains(point) && Pointer::HandlerAt(point) == control) return point;
    }
    return std::nullopt;
}

std::vector<std::string> Labels() {
    std::vector<std::string> texts;
    for (const Label* label : World::Current().Root().GetAllBelow<Label>())
        if (IsShown(*label)) texts.push_back(label->PlainText());
    return texts;
}

}  // namespace View
