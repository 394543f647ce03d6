#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Graphic.h"

// A control that is tapped. It makes the graphic on its object a pointer target, adding an unseen one if
// there is none, and tints it by its state.
class Button : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    struct ColorBlock {
        Color normal;
        Color highlighted;
        Color pressed{0.86f, 0.86f, 0.86f};
        Color selected;
        Color disabled{0.62f, 0.6f, 0.68f};
        float fadeDuration = 0.1f;

        Color Of(State state) const;
    };

    // One that is not still hides what lies under it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    void SetSelected(bool value);
    State CurrentState() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    Handle<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(State state, bool instant);

private:
    void Change(bool& flag, bool value);

    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
};
