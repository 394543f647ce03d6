#pragma once

#include <functional>

#include "widgets/Dialog.h"
#include "widgets/Reward.h"

class ScrollView;

// The base of a dialog that lists goals and pays their rewards through the reward dialog.
class GoalDialog : public Dialog {
protected:
    static constexpr Vec2 kPanelSize{604, kTallestPanel};

    // A scrolling column for GoalRows, in a well of its own, which is its parent.
    static ScrollView& AddList(Object& panel, std::string name, float top, float bottom);

    // `markClaimed` is called once the reward is in the inventory, so that a player who quits during the
    // animation is not paid again; `onPaid` when the reward dialog has closed.
    void Claim(const Reward& reward, std::function<void()> markClaimed, std::function<void()> onPaid);
};
