#pragma once

#include <any>

#include "engine/core/Object.h"

class PlayPage;
struct ScoreInfo;

// The ways out of a running level and the dialogs along them: pause, the video for more moves, the reward
// alarm, the clear, and the fail with its continue. Each ends back in a level or on another page.
class LevelFlow : public Component {
public:
    explicit LevelFlow(PlayPage& page) : page(page) {}

    void Subscribe();

    void OnClickPause();
    void OnClickWatchVideoAd();
    void OnClickRewardAlarmPopup();

private:
    void OnClosePausePopup(const std::any& result);
    void RetryFromPause();
    void QuitFromPause();
    void ShowTimeAttackPopup();

    void EndVideoOffer();
    void OnClear(const ScoreInfo& scoreInfo);
    void OnCloseClearPopup(const std::any& result);

    void OnFail(const ScoreInfo& scoreInfo);
    void OnCloseContinuePopup(const std::any& result);
    void NoContinue();
    void OnCloseFailPopup(const std::any& result);

    PlayPage& page;
};
