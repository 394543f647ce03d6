/*
 * Sizes the panel to the number of choices and places everything down from its top edge.
 */
#include "screens/dialogs/menus/NoticePopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void NoticePopup::BuildLayout() {
    constexpr float kChoicePitch = 108;
    const bool hasSecondChoice = !notice.choices[1].handler.empty();
    const float height = 610 + (hasSecondChoice ? kChoicePitch : 0);
    Object& panel = AddPanel(notice.title, {560, height});
    const float top = height / 2;
    Parts::Picture(panel, notice.picture, {0, top - 180}, 180);
    text = Label::Create(panel, {}, Theme::kBody, {0, top - 356}, {470, 140});

    // One choice puts the button at 305 - 500 = -195. Two make the panel 718 high, with buttons at
    // -141 and -249. The lowest is 110 above the bottom edge either way.
    Vec2 position{0, top - 500};
    for (const Notice::Choice& choice : notice.choices) {
        if (choice.handler.empty()) continue;
        GameButton::Text(panel, {std::string(choice.handler), [this, &choice] { Choose(choice); }},
                         choice.color, choice.text, position, {360, 94});
        position.y -= kChoicePitch;
    }
    if (notice.isDismissible) AddCloseButton();
}
