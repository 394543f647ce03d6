#include "board/effects/Score.h"

#include "engine/ui/Label.h"

namespace {

constexpr TextStyle kStyle{.size = 30, .outline = 3, .outlineColor = Color::Hex(0x3a1a6b), .drop = 1.5f};

}  // namespace

void Score::ShowOver(const Object& bubble, int points) {
    if (points <= 0) return;
    if (Object* popup = TakeOver("Score", bubble)) popup->Get<Score>()->SetData(std::to_string(points));
}

void Score::OnCreate() {
    text = Label::CreateInWorld(Owner(), "", kStyle);
}

void Score::SetData(std::string_view message) {
    text->SetText(message);
    Float(*text);
}
