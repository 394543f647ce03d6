#pragma once

#include <array>
#include <functional>

#include "progression/modes/TimeAttackRules.h"
#include "screens/map/MenuPage.h"

class TimeAttackReward;

// The lobby of the daily challenge: it starts a run, and opens the boxes that runs have earned. It takes no
// parameter.
class TimeAttackPage : public MenuPage {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    // To the new day, once the run's day is over.
    void TurnOver();
    void SetUI();
    void OnClickStart();
    void OnClickReward(int index);
    Routine CoCoinAnimation(int index);
    Routine CoOpenBox(int index, std::function<int()> pay);
    Routine CoOpenPaidBoxes();
    Routine CoTimeAttackTimer();

    Handle<Label> attemptsText;
    Handle<Label> timeAttackTimer;
    Handle<Label> description;
    std::array<Handle<TimeAttackReward>, TimeAttackRules::kLevelCount> rewardBoxes;
};
