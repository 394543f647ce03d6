/*
 * Plays out a Notice: its hook edits a copy of the message, never the table.
 */
#include "screens/dialogs/menus/NoticePopup.h"

void NoticePopup::OnWillEnter(const std::any& param) {
    std::string message(notice.message);
    if (notice.onOpen) notice.onOpen(param, message);
    text->SetText(message);
    isClickable = !notice.waitsUntilOpen;
}

void NoticePopup::OnEscape() {
    if (notice.isDismissible) OnClickClose();
}

void NoticePopup::Choose(const Notice::Choice& choice) {
    if (!AcceptPress()) return;
    // Hiding comes first, so an effect may open the next dialog.
    if (choice.closes) Hide();
    if (choice.effect) choice.effect();
}
