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
    // To the new week's hunt, once the hunt's week is over.
    void TurnOver();
    void SetLevel();
    void OnClickLevel(int stageNumber);
    Routine CoTurnOver();

    std::array<Handle<TreasureHuntLevel>, TreasureHuntRules::kStageCount> levelItems;
};
