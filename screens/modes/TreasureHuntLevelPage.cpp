#include "screens/modes/TreasureHuntLevelPage.h"

#include "framework/pages/BRPageManager.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "screens/modes/TreasureHuntLevel.h"
#include "screens/play/PlayPageParam.h"

void TreasureHuntLevelPage::OnWillEnter(const std::any& param) {
    MenuPage::OnWillEnter(param);
    SetLevel();
    TreasureHuntHelper::ShownNewTreasureHunt();
}

void TreasureHuntLevelPage::SetLevel() {
    const std::vector<ModeLevel>& stages = TreasureHuntHelper::GetTreasureHuntLevels();
    for (int i = 0; i < std::ssize(levelItems); ++i) levelItems[i]->SetData(i + 1, stages[i].state);
}

void TreasureHuntLevelPage::OnClickLevel(int stageNumber) {
    if (!IsAtRest()) return;
    const int index = stageNumber - 1;
    const int levelNumber = TreasureHuntHelper::GetLevel(index).levelNumber;
    Brindle::BRPageManager::Change("PlayPage", PlayPageParam::ForHuntStage(levelNumber, index));
}
