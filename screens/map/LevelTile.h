#pragma once

#include <array>
#include <string_view>

#include "data/levels/LevelData.h"
#include "engine/core/Event.h"
#include "screens/map/MapTap.h"
#include "widgets/GameButton.h"

// A numbered tile that starts a level: on the map, in the treasure hunt and in the list of levels to replay.
class LevelTile : public MapTap {
public:
    static constexpr float kSize = 116;

    // Its object is named anew for whatever it shows.
    template <class Tile>
    static Tile& Create(Object& parent, Vec2 position = {}) {
        return GameButton::Picture(parent, {}, "button_dusk", position, Vec2(kSize)).Owner().Add<Tile>();
    }

    // With the number on the tile, when it may be played.
    Event<int> onClick;

protected:
    enum class Look { Locked, Open, Cleared };

    // The object gets the name `kind` + `number`. No chest is shown without a picture.
    void Show(std::string_view kind, int number, Look look, int stars, std::string_view chest = {});

    int number = 0;
    Look look = Look::Locked;

private:
    void OnCreate() override;

    Handle<Image> face;
    Handle<Object> glow;
    Handle<Label> levelnum;
    Handle<Object> lockObj;
    Handle<Object> starRoot;
    std::array<Handle<Image>, LevelData::kMaxStars> star;
    Handle<Image> box;
    Handle<Component> curEffect;
};
