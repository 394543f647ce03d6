/*
 * Builds all three notices on top of each other in one panel; OnWillEnter() later leaves one of
 * them active. The forms share a picture and a text, and their buttons are added separately
 * because one form asks a question.
 */
#include "progression/modes/TimeAttackPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr float kButtonY = -190;

Object& AddForm(Object& panel, std::string name, std::string_view picture, std::string_view text) {
    Object& form = Parts::Group(panel, std::move(name));
    Parts::Picture(form, picture, {0, 104}, 180);
    Label::Create(form, text, Theme::kBody.Sized(34), {0, -58}, {460, 100});
    return form;
}

}  // namespace

void TimeAttackPopup::BuildLayout() {
    Object& panel = AddPanel("Daily Challenge", {560, 600});

    lockForm = AddForm(panel, "lockForm", "menu_timeattack", "The Daily Challenge\nbegins at level 101!");
    // Created after the form's picture, and offset from the centre to overlap it.
    Image::Create(*lockForm, "padlock", {72, 44});
    attemptZeroForm =
        AddForm(panel, "attemptZeroForm", "mascot_wink", "No attempts left today.\nCome back tomorrow!");
    // Both plain notices have a single answer, the same as "Stay" below.
    for (Object* form : {lockForm.Get(), attemptZeroForm.Get()})
        GameButton::Text(*form, HANDLER(OnClickClose), ButtonColor::Green, "OK", {0, kButtonY});

    // Centred on -120 and 120 and 226 wide, the two buttons leave 14 between them.
    constexpr Vec2 kHalfButton{226, 96};
    backToHomeForm =
        AddForm(panel, "backToHomeForm", "mascot_sad", "Leave this run?\nIt still counts as an attempt.");
    GameButton::Text(*backToHomeForm, HANDLER(OnClickQuit), ButtonColor::Berry, "Leave", {-120, kButtonY},
                     kHalfButton);
    GameButton::Text(*backToHomeForm, HANDLER(OnClickClose), ButtonColor::Green, "Stay", {120, kButtonY},
                     kHalfButton);

    AddCloseButton();
}
