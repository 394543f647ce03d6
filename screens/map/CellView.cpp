/*
 * Creates a row of tiles when the cell is made and refills it with a slice of the level list at
 * each SetData.
 */
#include "screens/map/CellView.h"

#include "screens/map/IncompleteLevel.h"
#include "screens/map/IncompleteLevelPopup.h"
#include "widgets/Parts.h"

namespace {

constexpr float kSlotPitch = 112;
constexpr float kTileScale = 0.72f;

}  // namespace

void CellView::OnCreate() {
    auto& list = *Owner().GetInParents<IncompleteLevelPopup>();
    for (int i = 0; i < kNumberOfCellsPerRow; ++i) {
        // With four tiles the places are -1.5, -0.5, 0.5 and 1.5, which centres the row: x runs
        // from -168 to 168.
        const float place = static_cast<float>(i) - (kNumberOfCellsPerRow - 1) / 2.0f;
        Object& slot = Parts::Group(Owner(), "slot", {place * kSlotPitch, 6});
        slot.SetScale(kTileScale);
        rowCellViews[i] = LevelTile::Create<IncompleteLevel>(slot);
        rowCellViews[i]->onClick.Add(list, &IncompleteLevelPopup::OnClickLevel);
    }
}

void CellView::SetData(std::span<const LevelData* const> levels, int startingIndex) {
    for (int i = 0; i < kNumberOfCellsPerRow; ++i) {
        // With 10 levels and a start of 8, slots 0 and 1 are filled and the other two hidden.
        const bool isFilled = startingIndex + i < std::ssize(levels);
        rowCellViews[i]->Owner().SetActive(isFilled);
        if (isFilled) rowCellViews[i]->SetData(*levels[startingIndex + i]);
    }
}
