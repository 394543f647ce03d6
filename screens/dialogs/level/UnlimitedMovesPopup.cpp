/*
 * Hides with true for OK and false for close.
 */
#include "screens/dialogs/level/UnlimitedMovesPopup.h"

void UnlimitedMovesPopup::OnClickOK() {
    if (AcceptPress()) Hide(true);
}

void UnlimitedMovesPopup::OnClickClose() {
    if (AcceptPress()) Hide(false);
}
