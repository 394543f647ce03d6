/*
 * Builds the buttons and keeps their look in step with their state. Make creates an object for the
 * touch area and a face under it; icon and label hang on the face, so that scaling it moves them
 * together and leaves the touch area as it is. Paint chooses the pictures and the text style, and
 * runs after a change of colour and after each state transition that finds a face.
 */
#include "widgets/GameButton.h"

#include "framework/BRSound.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

// What Paint needs for one colour. It finds the entry by the enum's number, so a new ButtonColor
// needs its entry at the same place in the table.
struct Look {
    std::string_view square;
    std::string_view round;
    Color outline;
};

// In the order of ButtonColor.
constexpr Look kLooks[] = {
    {"button_green", "round_green", Color::Hex(0x17560a)},
    {"button_aqua", "round_aqua", Color::Hex(0x0a437d)},
    {"button_berry", "round_berry", Color::Hex(0x6b0c38)},
    {"button_gold", "round_gold", Color::Hex(0x874005)},
    {"button_dusk", "round_dusk", Theme::kDusk},
    {"button_cream", "round_gold", Theme::kBrown},
};

constexpr float kLeastTouchSize = 64;
// The lip takes the bottom of the picture, so what stands on the face sits this much higher.
constexpr float kLift = 4;
constexpr float kSideMargin = 18;
constexpr float kIconGap = 10;
// As shares of the button's height.
constexpr float kTextShare = 0.44f;
constexpr float kIconShare = 0.54f;

constexpr float kPressedScale = 0.93f;
constexpr float kHoveredScale = 1.03f;
constexpr float kSinkTime = 0.08f;

}  // namespace

void PlayButtonSound() {
    Brindle::BRSound::Play("common_button");
}

GameButton& GameButton::Make(Object& parent, ButtonAction action, Shape shape, Vec2 position, Vec2 size) {
    // The maximum is taken for each axis: a button of 50 by 100 gets a touch area of 64 by 100,
    // while its face stays 50 wide.
    Object& object =
        UiRect::Create(parent, std::move(action.name), position, glm::max(size, kLeastTouchSize)).Owner();
    auto& button = object.Add<GameButton>();
    button.shape = shape;
    button.face = UiRect::Create(object, "face", {}, size).Owner().Add<Image>();
    // An empty function is not added, since calling one throws.
    if (action.call) button.onClick.Add(std::move(action.call));
    return button;
}

GameButton& GameButton::Text(Object& parent, ButtonAction action, ButtonColor color, std::string_view text,
                             Vec2 position, Vec2 size, std::string_view picture) {
    GameButton& button = Make(parent, std::move(action), Shape::Square, position, size);
    if (!picture.empty()) button.AddIcon(picture, size.y * kIconShare);
    button.label = Label::Create(button.Face(), {}, {});
    // The order matters: SetText measures the label, so the icon must exist and SetColor must have
    // set the type size before it.
    button.SetColor(color);
    button.SetText(text);
    return button;
}

GameButton& GameButton::Icon(Object& parent, ButtonAction action, ButtonColor color, std::string_view icon,
                             Vec2 position, float size) {
    GameButton& button = Make(parent, std::move(action), Shape::Square, position, Vec2(size));
    button.AddIcon(icon, size * kIconShare).SetColor(color);
    return button;
}

GameButton& GameButton::Round(Object& parent, ButtonAction action, ButtonColor color, std::string_view icon,
                              Vec2 position, float size) {
    GameButton& button = Make(parent, std::move(action), Shape::Round, position, Vec2(size));
    button.AddIcon(icon, size * kIconShare).SetColor(color);
    return button;
}

GameButton& GameButton::Picture(Object& parent, ButtonAction action, std::string_view sprite, Vec2 position,
                                Vec2 size) {
    GameButton& button = Make(parent, std::move(action), Shape::Picture, position, size);
    button.face->SetSprite(sprite);
    // Only the image is switched off; the face's object stays active, so children under it still
    // show.
    button.face->SetEnabled(!sprite.empty());
    return button;
}

GameButton& GameButton::AddIcon(std::string_view sprite, float size) {
    icon = Parts::Picture(Face(), sprite, {0, kLift}, size);
    return *this;
}

// The icon and the text are centred together.
void GameButton::SetText(std::string_view text) {
    const Vec2 size = face->GetRect().Size();
    const float iconWidth = icon ? icon->GetRect().Size().x + kIconGap : 0;
    label->SetText(text);
    // Cleared before measuring, so that the width of the previous text plays no part.
    label->GetRect().SetSize({});
    // On a face 340 wide with an icon of 54, iconWidth is 64 and the text may take 340 - 36 - 64 =
    // 240. A text 120 wide then moves 32 to the right and the icon 65 to the left, and the pair
    // spans -92 to 92.
    const float width = std::min(label->PreferredSize().x, size.x - 2 * kSideMargin - iconWidth);
    label->GetRect().SetSize({width, size.y - kSideMargin}).SetAnchoredPosition({iconWidth / 2, kLift});
    if (icon) icon->GetRect().SetAnchoredPosition({-(width + kIconGap) / 2, kLift});
}

void GameButton::SetColor(ButtonColor value) {
    color = value;
    Paint();
}

Label& GameButton::AddCaption(std::string_view text) {
    const Vec2 size = face->GetRect().Size();
    const Vec2 box{size.x + 2 * kSideMargin, 28};
    // Hangs on the button's object, not on the face, so it stays still during a press. Under a
    // face 100 high its centre is at -(100 + 28) / 2 = -64, which puts its top on the face's lower
    // edge.
    return Label::Create(Owner(), text, Theme::kCaption, {0, -(size.y + box.y) / 2}, box);
}

void GameButton::DoStateTransition(State state, bool instant) {
    // Make adds the button before it creates the face, so a transition in between has nothing to
    // scale.
    if (!face) return;
    const float scale = state == State::Pressed       ? kPressedScale
                        : state == State::Highlighted ? kHoveredScale
                                                      : 1;
    // A quick press and release would otherwise leave two tweens on one scale.
    sinking.Kill();
    if (instant)
        Face().SetScale(scale);
    else
        sinking = Tween::Scale(Face(), scale, kSinkTime);
    Paint();
}

void GameButton::Paint() {
    if (shape == Shape::Picture) return;
    // Dusk only stands in here: `color` keeps the chosen value for when the button is interactable
    // again.
    const Look& look = kLooks[static_cast<int>(IsInteractable() ? color : ButtonColor::Dusk)];
    face->SetSprite(shape == Shape::Round ? look.round : look.square);
    if (label) label->SetStyle(Theme::Outlined(face->GetRect().Size().y * kTextShare, look.outline));
}
