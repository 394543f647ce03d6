#pragma once

#include "widgets/Dialog.h"

struct FailPopupParam {
    int levelNumber = 0;
    bool isTreasureHunt = false;
    // The stage, from 1.
    int treasureHuntLevelNumber = 0;
    bool isTimeAttack = false;
};

enum class FAILPOPUP_RESULT { RETRY, STOP };

struct FailPopupResult {
    FAILPOPUP_RESULT result = FAILPOPUP_RESULT::STOP;
    // The treasure-hunt stage has been swapped, so a retry must load its new level.
    bool isChangedLevel = false;
};

// Ends a lost level with a retry or the way out. In a treasure hunt a video swaps the stage for an easier
// one.
class FailPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void OnClickRetry();
    void OnClickClose() override;
    void OnClickChangeLevel();

    FailPopupParam failed;
    bool isChangedLevel = false;

    Handle<Label> failText;
    Handle<Object> btnRetry;
    Handle<Object> btnTimeAttackClose;
    Handle<Object> changeLevel;
};
