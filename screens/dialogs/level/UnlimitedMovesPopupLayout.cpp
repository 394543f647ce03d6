/*
 * Builds the fixed question and its button. The booster's picture is a child of the shine, so its
 * empty position centres it there.
 */
#include "screens/dialogs/level/UnlimitedMovesPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void UnlimitedMovesPopup::BuildLayout() {
    Object& panel = AddPanel("Unlimited Moves", {570, 600});
    Parts::Picture(Parts::Shine(panel, {0, 100}, 300), "item_unlimitedmoves", {}, 170);
    Label::Create(panel, "Finish this level with unlimited moves and get 3 stars?", Theme::kBody, {0, -64},
                  {440, 90});
    GameButton::Text(panel, HANDLER(OnClickOK), ButtonColor::Green, "Use it", {0, -190});
    AddCloseButton();
}
