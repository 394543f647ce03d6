#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// Green goes on, aqua is secondary, berry closes or alerts, gold rewards, dusk is locked.
enum class ButtonColor { Green, Aqua, Berry, Gold, Dusk, Cream };

// What a button does, and the name that its object gets from that.
struct ButtonAction {
    std::string name;
    std::function<void()> call;
};

// The action that calls a method of `this` and is named after it.
#define HANDLER(method) (ButtonAction{#method, [this] { method(); }})

// The sound of a button. Handlers play it, since a press that they ignore makes none.
void PlayButtonSound();

// A glossy button that sinks under the finger, and turns dusk purple while it is not interactable. However
// small it looks, it is at least 64 units to the finger.
class GameButton : public Button {
public:
    static constexpr Vec2 kWide{340, 100};
    static constexpr float kSquare = 100;

    // Text, with a picture before it when one is named: an icon, or a coin for a price.
    static GameButton& Text(Object& parent, ButtonAction action, ButtonColor color, std::string_view text,
                            Vec2 position, Vec2 size = kWide, std::string_view picture = {});
    static GameButton& Icon(Object& parent, ButtonAction action, ButtonColor color, std::string_view icon,
                            Vec2 position, float size = kSquare);
    // There is no round cream button.
    static GameButton& Round(Object& parent, ButtonAction action, ButtonColor color, std::string_view icon,
                             Vec2 position, float size = 72);
    // Any picture as the whole button; an empty name leaves an unseen face for children of your own.
    static GameButton& Picture(Object& parent, ButtonAction action, std::string_view sprite, Vec2 position,
                               Vec2 size);

    // The part that sinks. Hang badges and the like under it.
    Object& Face() const { return face->Owner(); }
    UiRect& GetRect() const { return *Owner().GetRect(); }
    void SetText(std::string_view text);
    void SetColor(ButtonColor value);
    // A small caption below the button, as in the map's menu.
    Label& AddCaption(std::string_view text);

    Handle<Image> face;
    // Null where the button has none.
    Handle<Image> icon;
    Handle<Label> label;

private:
    enum class Shape { Square, Round, Picture };

    static GameButton& Make(Object& parent, ButtonAction action, Shape shape, Vec2 position, Vec2 size);
    GameButton& AddIcon(std::string_view sprite, float size);
    void DoStateTransition(State state, bool instant) override;
    void Paint();

    Shape shape = Shape::Square;
    ButtonColor color = ButtonColor::Green;
    Tween sinking;
};
