#pragma once

#include <array>

#include "progression/modes/TreasureHuntRules.h"
#include "screens/map/MenuPage.h"

class TreasureHuntLevel;

// This week's nine stages as a trail of islands. It takes no parameter.
class TreasureHuntLevelPage : public MenuPage {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void SetLevel();
    void OnClickLevel(int stageNumber);

    std::array<Handle<TreasureHuntLevel>, TreasureHuntRules::kStageCount> levelItems;
};
