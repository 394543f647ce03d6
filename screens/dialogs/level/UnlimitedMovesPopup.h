#pragma once

#include "widgets/Dialog.h"

// Asks before an unlimited-moves booster is spent. It takes no parameter, and its result is true to use it.
class UnlimitedMovesPopup : public Dialog {
private:
    void BuildLayout() override;
    void OnClickOK();
    void OnClickClose() override;
};
