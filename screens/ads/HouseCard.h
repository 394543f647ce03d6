#pragma once

#include <functional>

#include "engine/motion/Routine.h"
#include "widgets/GameButton.h"

// A full-screen tip that stands in for a video. A plain one can be closed at once; a rewarded one counts down
// first, and leaving before that gives the reward up.
class HouseCard : public Component {
public:
    static constexpr int kRewardSeconds = 5;

    using OnClosed = std::function<void(bool wasSeenToTheEnd)>;

    // The card destroys its object as it closes.
    static HouseCard& Show(bool isRewarded, OnClosed onClosed);

    HouseCard(bool isRewarded, OnClosed onClosed);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnClickCloseAd();
    Routine CoCountDown();

    bool isRewarded;
    bool isAtEnd;
    OnClosed onClosed;
    Handle<GameButton> proceed;
};
