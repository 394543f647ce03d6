/*
 * Shows a catalogue of any length with a fixed pool of tiles that are moved and refilled as the
 * camera scrolls. ShowAt places the closing sign, sets the camera's bounds, hides surplus tiles
 * and forces a full redraw. FollowCamera, which also listens to onMoveMap, works out which window
 * of levels needs tiles and updates those that changed.
 */
#include "screens/map/LevelMap.h"

#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "screens/map/Ending.h"
#include "screens/map/Level.h"
#include "screens/map/MapCamera.h"

namespace {

// In world units.
constexpr float kMapTop = 10;
constexpr float kFirstRowY = kMapTop - 4;
constexpr float kRowPitch = 3;
constexpr float kColumnPitch = 2.5f;
constexpr float kRoomBelowEnd = 8;
constexpr float kRoomForBanner = 2;
constexpr int kColumns = 3;

float RowY(int row) {
    return kFirstRowY - kRowPitch * static_cast<float>(row);
}

// The map's children are laid out in canvas units.
void Place(Object& child, int row, int column) {
    const Vec2 position{kColumnPitch * static_cast<float>(column - 1), RowY(row)};
    child.SetLocalPosition({position * kCanvasUnitsPerWorldUnit, 0});
}

int LevelCount() {
    return static_cast<int>(AppState::Get().levels.size());
}

}  // namespace

LevelMap::LevelMap(Camera& camera) : camera(camera) {}

void LevelMap::OnCreate() {
    Owner().SetScale(1 / kCanvasUnitsPerWorldUnit);
    for (Handle<Level>& tile : levelItems) {
        tile = LevelTile::Create<Level>(Owner());
        tile->onClick.Add([this](int levelNumber) { onClickLevel(levelNumber); });
    }
    crossPromotion = Owner().AddChild("endRow");
    Ending::Create(*crossPromotion);
    mapCamera = camera->Owner().Add<MapCamera>(*camera);
    mapCamera->onMoveMap.Add(*this, &LevelMap::FollowCamera);
}

void LevelMap::ShowAt(int levelNumber) {
    // Rounds up to the first row past the levels: 10 levels fill rows 0 to 3, so the sign goes to
    // row 4.
    const int endRow = (LevelCount() + kColumns - 1) / kColumns;
    Place(*crossPromotion, endRow, 1);
    mapCamera->SetBounds(RowY(endRow) - kRoomBelowEnd - (InventoryData::IsAdsFree() ? 0 : kRoomForBanner),
                         kMapTop);
    for (int i = 0; i < kTileCount; ++i) levelItems[i]->Owner().SetActive(i < LevelCount());

    // A taller view shows more below the level, not above it.
    const float extraHeight = camera->orthographicSize - kMapTop;
    // Without this, FollowCamera would return early when the window is the same, and the tiles
    // would keep their old looks.
    firstIndex = -1;
    mapCamera->JumpTo(RowY(levelNumber / kColumns) - extraHeight);
    FollowCamera();
}

void LevelMap::FollowCamera() {
    const int middleRow = static_cast<int>(std::lround((kFirstRowY - mapCamera->Y()) / kRowPitch));
    const int count = std::min(kTileCount, LevelCount());
    // Starts the window about half a pool before the middle row. With 100 levels and middle row 20
    // that is 60 + 1 - 20 = 41, inside the limits of 0 and 60.
    const int first = std::clamp(middleRow * kColumns + 1 - kTileCount / 2, 0, LevelCount() - count);
    if (first == firstIndex) return;

    const bool isRefresh = std::exchange(firstIndex, first) < 0;
    for (int index = first; index < first + count; ++index) {
        // A level keeps its slot while it stays in the window. When the start moves from 41 to 44,
        // only indexes 81 to 83 are new, and they take slots 1 to 3 from indexes 41 to 43.
        Level& tile = *levelItems[index % kTileCount];
        if (!isRefresh && tile.LevelNumber() == index + 1) continue;
        Place(tile.Owner(), index / kColumns, index % kColumns);
        tile.SetData(index + 1);
    }
}
