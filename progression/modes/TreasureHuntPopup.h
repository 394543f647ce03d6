#pragma once

#include "widgets/Dialog.h"

// Announces a new treasure hunt when its parameter is true, and else says when the hunts begin. It closes
// with true when the player has gone to the hunt.
class TreasureHuntPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void OnClickPlay();
    void OnClickClose() override;

    Handle<Object> btnOK;
    Handle<Object> btnPlay;
    Handle<Object> padlock;
    Handle<Label> text;
};
