#pragma once

#include "widgets/Dialog.h"

class DailyQuestBanner;

struct ContinuePopupParam {
    int levelNumber = 0;
    // How often the player has continued this level already.
    int tryCount = 0;
};

enum class CONTINUEPOPUP_RESULT { ADDFIVEMOVE, STOP };

// Sells five more moves when a level's have run out, and offers videos that pay towards them. It takes the
// coins; the play screen adds the moves.
class ContinuePopup : public Dialog {
public:
    static constexpr int kItemPrice = 200;

    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void SetWatchAd();
    void OnClickOK();
    void OnClickWatchAd();
    void OnClickClose() override;

    int levelNumber = 0;
    int videosLeft = 0;

    Handle<Object> defaultContents;
    Handle<Object> dailyQuestContents;
    Handle<DailyQuestBanner> banner;
    Handle<Object> watchAndPlay;
};
