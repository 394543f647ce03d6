#pragma once

#include <vector>

#include "progression/goals/GoalDialog.h"

class Achievement;
class AchievementItem;

// Lists every achievement, those with a reward waiting first, and pays each reward once. The list ends with
// the credits for the font and the libraries.
class AchievementPopup : public GoalDialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void AddRows(std::size_t count);
    void SetUI();
    void OnClickGet(Achievement& achievement);
    void OnGainReward() { SetUI(); }

    Handle<ScrollView> list;
    Handle<Label> achievedCount;
    // Made at the first opening.
    std::vector<Handle<AchievementItem>> missionUI;
};
