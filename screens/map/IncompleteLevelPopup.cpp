/*
 * Collects the levels to replay on each entry and serves them to the list view as its data source,
 * one cell for every kPerRow levels. A tapped tile calls OnClickLevel, which changes to the play
 * page and hides the popup.
 */
#include "screens/map/IncompleteLevelPopup.h"

#include <fmt/core.h>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "framework/pages/BRPageManager.h"
#include "screens/map/CellView.h"
#include "screens/play/PlayPageParam.h"

namespace {

constexpr int kPerRow = CellView::kNumberOfCellsPerRow;

}  // namespace

void IncompleteLevelPopup::OnWillEnter(const std::any&) {
    LoadData();
    incompleteLevelCount->SetText(std::to_string(data.size()));
    allThreeStarsText->SetActive(data.empty());
}

void IncompleteLevelPopup::LoadData() {
    data.clear();
    const int lastOpened = AppState::GetLastOpenedLevel().levelNumber;
    for (const LevelData* level : AppState::Get().levels) {
        // Stopping here relies on the levels being in ascending order of number.
        if (level->levelNumber > lastOpened) break;
        if (level->IsCleared() && level->StarCount() < LevelData::kMaxStars) data.push_back(level);
    }
    // The reload comes after data is rebuilt, since the cells are counted and filled from it.
    scroller->ReloadData();
}

int IncompleteLevelPopup::GetNumberOfCells(ListView&) {
    // Rounds up, so 9 levels give (9 + 3) / 4 = 3 rows and an empty list gives 0.
    return (static_cast<int>(data.size()) + kPerRow - 1) / kPerRow;
}

float IncompleteLevelPopup::GetCellViewSize(ListView&, int) {
    return CellView::kHeight;
}

ListCell& IncompleteLevelPopup::GetCellView(ListView& list, int dataIndex) {
    const int first = dataIndex * kPerRow;
    auto& cell = list.GetCellView<CellView>();
    cell.Owner().SetName(fmt::format("Cell {} to {}", first, first + kPerRow - 1));
    cell.SetData(data, first);
    return cell;
}

void IncompleteLevelPopup::OnClickLevel(int levelNumber) {
    if (!IsClickable()) return;
    Brindle::BRPageManager::Change("PlayPage", PlayPageParam::ForLevel(levelNumber));
    Hide();
}
