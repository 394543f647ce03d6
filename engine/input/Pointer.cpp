/*
 * Turns one frame of mouse input into calls on handler components. Dispatch works on state kept
 * per world: it picks the topmost target, climbs from there to the nearest object with a live
 * handler, and sends the event to that object. Each button has its own Press, which remembers the
 * objects it began on, so up and drag events go to those and not to whatever lies under the
 * pointer by then. Targets are plain pointers, so a drawable has to be removed before it is
 * destroyed.
 */
#include "engine/input/Pointer.h"

#include <array>
#include <utility>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/input/HitTest.h"

namespace {

constexpr float kDefaultDragThreshold = 10;
constexpr std::array kButtons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};

// The handler interfaces do not derive from Component, so a cast at run time finds out whether a
// component implements one.
template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The climb starts at the target's own object. An object whose handlers are all switched off is
// passed over, so its parent gets the event instead.
template <class Handler>
Object* NearestWith(const Drawable* target) {
    for (Object* object = target ? &target->Owner() : nullptr; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (AsLive<Handler>(*component)) return object;
    return nullptr;
}

template <class Handler>
void Send(Object* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // By index, as a handler may add components.
    const std::size_t count = object->Components().size();
    // The count is taken first, so components added by a handler miss this event. Liveness is
    // asked just before each call, so a component that an earlier handler switched off is skipped.
    for (std::size_t i = 0; i < count; ++i)
        if (Handler* handler = AsLive<Handler>(*object->Components()[i]))
            Log::Guard("a pointer event", [&] { (handler->*method)(event); });
}

// One mouse button from its press to its release.
class Press {
public:
    // The two receivers are looked up separately and may differ: for a button inside a draggable
    // list, `pressed` is the button and `dragged` the list. Both are found before any handler
    // runs, so a handler that changes the hierarchy does not redirect the press.
    void Begin(Drawable* hit, const PointerEvent& event) {
        *this = {};
        // Set before the sends, as From copies it into their events.
        position = event.position;
        clickTarget = hit;
        pressed = NearestWith<PointerHandler>(hit);
        dragged = NearestWith<DragHandler>(hit);
        Send(pressed, &PointerHandler::OnPointerDown, From(event));
        Send(dragged, &DragHandler::OnPotentialDrag, From(event));
    }

    void Continue(const PointerEvent& event, float dragThreshold) {
        // This is final for the press: a target that stops taking input for one frame gets no
        // click, even if it takes input again before the release.
        if (clickTarget && !DrawState::Of(clickTarget->Owner()).takesInput) clickTarget = nullptr;
        if (!dragged || event.delta == Vec2(0)) return;
        // Measured straight from the press point, not along the way travelled. With a threshold of
        // 10, a move from (100, 100) to (106, 108) is exactly 10 and begins the drag; the same
        // frame then sends the first OnDrag too.
        if (!dragging && glm::distance(event.position, position) >= dragThreshold) BeginDrag(From(event));
        if (dragging) Send(dragged, &DragHandler::OnDrag, From(event));
    }

    void End(Object* handlerUnderPointer, const PointerEvent& event) {
        Send(pressed, &PointerHandler::OnPointerUp, From(event));
        // After a drag that another object took, `pressed` is null, so no click is sent even if
        // there is no handler under the pointer and the two compare equal.
        if (clickTarget && pressed == handlerUnderPointer)
            Send(pressed, &PointerHandler::OnPointerClick, From(event));
        if (dragging) Send(dragged, &DragHandler::OnEndDrag, From(event));
        *this = {};
    }

    // Only the click is lost. `pressed` and `dragged` are objects, not targets, and still get
    // their up and drag events.
    void Forget(const Drawable& target) {
        if (clickTarget == &target) clickTarget = nullptr;
    }

private:
    PointerEvent From(PointerEvent event) const {
        event.pressPosition = position;
        return event;
    }

    void BeginDrag(const PointerEvent& event) {
        dragging = true;
        // Clearing `pressed` while sending the up keeps End from sending a second up or a click.
        // An object that handles both keeps its press, and can still be clicked after its own
        // drag.
        if (pressed.Get() != dragged.Get())
            Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }

    Vec2 position{0};
    // Null once the press can no longer become a click.
    Lease<Drawable> clickTarget;
    Lease<Object> pressed;
    Lease<Object> dragged;
    bool dragging = false;
};

struct PointerState {
    std::vector<Drawable*> targets;
    std::array<Press, kButtons.size()> presses;
    Lease<Object> hovered;
    // Off the screen, so the first frame counts as a move and looks for something to hover.
    Vec2 position{-1};
    float dragThreshold = kDefaultDragThreshold;
};

// Returns the target under the pointer as it is after the enter and exit handlers have run.
Drawable* Hover(PointerState& state, const PointerEvent& event) {
    Drawable* hit = Pointer::Pick(event.position);
    Object* handler = NearestWith<PointerHandler>(hit);
    // Moving between two targets under the same handler object, such as a button's icon and its
    // label, is neither an exit nor an enter.
    if (handler == state.hovered) return hit;
    Send(std::exchange(state.hovered, handler), &PointerHandler::OnPointerExit, event);
    Send(state.hovered, &PointerHandler::OnPointerEnter, event);
    return Pointer::Pick(event.position);
}

}  // namespace

Drawable* Pointer::Pick(Vec2 screenPoint) {
    Drawable* top = nullptr;
    DrawState::Order topOrder;
    for (Drawable* target : Targets()) {
        const DrawState state = DrawState::Of(target->Owner());
        // The cheap tests come first, so Covers runs only for a target that could still win.
        if (!state.takesInput || (top && state.order < topOrder) || !Covers(*target, state, screenPoint))
            continue;
        // On equal order the one later in the hierarchy wins, whatever the order in which the
        // targets were added.
        if (top && state.order == topOrder && !FollowsInHierarchy(target->Owner(), top->Owner())) continue;
        top = target;
        topOrder = state.order;
    }
    return top;
}

Object* Pointer::HandlerAt(Vec2 screenPoint) {
    return NearestWith<PointerHandler>(Pick(screenPoint));
}

const std::vector<Drawable*>& Pointer::Targets() {
    return World::Local<PointerState>().targets;
}

void Pointer::AddTarget(Drawable& target) {
    World::Local<PointerState>().targets.push_back(&target);
}

void Pointer::RemoveTarget(Drawable& target) {
    PointerState& state = World::Local<PointerState>();
    std::erase(state.targets, &target);
    for (Press& press : state.presses) press.Forget(target);
}

void Pointer::SetDragThreshold(float pixels) {
    World::Local<PointerState>().dragThreshold = pixels;
}

void Pointer::Dispatch() {
    PointerState& state = World::Local<PointerState>();
    const Input& input = Input::Get();
    PointerEvent event{.position = input.Pointer(), .wheel = input.Wheel()};
    event.delta = event.position - std::exchange(state.position, event.position);

    // Picking is the costly part, so a pointer at rest looks at nothing.
    if (event.delta != Vec2(0)) Hover(state, event);
    if (event.wheel != Vec2(0))
        Send(NearestWith<WheelHandler>(Pick(event.position)), &WheelHandler::OnScroll, event);

    for (const MouseButton button : kButtons) {
        // The button's enum value is the index, so the values must stay below the size of
        // kButtons.
        Press& press = state.presses[static_cast<std::size_t>(button)];
        event.button = button;
        if (input.WasPressed(button)) {
            // Hover runs here even for a pointer at rest, so an object that has appeared under it
            // gets its enter before its down.
            press.Begin(Hover(state, event), event);
            continue;
        }
        // Harmless for a button that is up, as its Press is empty. It runs before End, so a move
        // in the frame of the release can still begin a drag.
        press.Continue(event, state.dragThreshold);
        if (input.WasReleased(button)) press.End(HandlerAt(event.position), event);
    }
}
