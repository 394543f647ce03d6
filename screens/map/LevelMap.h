#pragma once

#include <array>

#include "engine/core/Event.h"

class Camera;
class Level;
class MapCamera;

// The scrolling field of level tiles, three to a row, with the closing sign below them. However long the
// catalogue, there are only the tiles near the view, and they take turns.
class LevelMap : public Component {
public:
    explicit LevelMap(Camera& camera);

    // Draws every tile anew, with that level near the middle of the view.
    void ShowAt(int levelNumber);

    Event<int> onClickLevel;

private:
    static constexpr int kTileCount = 40;

    void OnCreate() override;
    void FollowCamera();

    Handle<Camera> camera;
    Handle<MapCamera> mapCamera;
    Handle<Object> crossPromotion;
    // The tile of level n is element (n - 1) % kTileCount.
    std::array<Handle<Level>, kTileCount> levelItems;
    // The first level of those that have tiles, counted from 0; -1 when they must all be drawn anew.
    int firstIndex = -1;
};
