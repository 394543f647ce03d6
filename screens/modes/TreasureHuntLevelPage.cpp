#include "screens/modes/TreasureHuntLevelPage.h"

#include "data/AppState.h"
#include "engine/motion/Routine.h"
#include "framework/pages/BRPageManager.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "screens/modes/TreasureHuntLevel.h"
#include "screens/play/PlayPageParam.h"

void TreasureHuntLevelPage::OnWillEnter(const std::any& param) {
    // A stage that ended after Monday 00:00 comes back to the new week's hunt.
    if (TreasureHuntHelper::IsOver()) TurnOver();
    MenuPage::OnWillEnter(param);
    SetLevel();
    TreasureHuntHelper::ShownNewTreasureHunt();
    StartRoutine(CoTurnOver());
}

// At Monday 00:00 the page turns to the new week's hunt.
Routine TreasureHuntLevelPage::CoTurnOver() {
    for (;;) {
        co_await Until([] { return TreasureHuntHelper::IsOver(); });
        co_await Until([this] { return IsAtRest(); });
        TurnOver();
        SetLevel();
        TreasureHuntHelper::ShownNewTreasureHunt();
        if (TreasureHuntHelper::IsOver()) co_await Seconds(1);
    }
}

void TreasureHuntLevelPage::TurnOver() {
    TreasureHuntHelper::Init();
    AppState::SaveUser();
}

void TreasureHuntLevelPage::SetLevel() {
    const std::vector<ModeLevel>& stages = TreasureHuntHelper::GetTreasureHuntLevels();
    for (int i = 0; i < std::ssize(levelItems); ++i) levelItems[i]->SetData(i + 1, stages[i].state);
}

void TreasureHuntLevelPage::OnClickLevel(int stageNumber) {
    if (!IsAtRest() || TreasureHuntHelper::IsOver()) return;
    // The stage counts for the missions of the week it is begun in.
    WeeklyQuestManager::Init();
    const int index = stageNumber - 1;
    const int levelNumber = TreasureHuntHelper::GetLevel(index).levelNumber;
    Brindle::BRPageManager::Change("PlayPage", PlayPageParam::ForHuntStage(levelNumber, index));
}
