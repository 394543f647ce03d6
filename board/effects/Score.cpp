/*
 * Floats a bubble's points up as text. The label is made with the popup, and SetData fills it
 * before the float begins.
 */
#include "board/effects/Score.h"

#include "engine/ui/Label.h"

void Score::ShowOver(const Object& bubble, int points) {
    if (points <= 0) return;
    if (Object* popup = TakeOver("Score", bubble)) popup->Get<Score>()->SetData(std::to_string(points));
}

void Score::OnCreate() {
    text = AddText();
}

void Score::SetData(std::string_view message) {
    text->SetText(message);
    DoDataExchange();
}

void Score::DoDataExchange() {
    Float(*text);
}
