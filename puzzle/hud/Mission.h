#pragma once

#include "engine/core/Object.h"

class Label;
class UiRect;

// The counter of the coins collected in a treasure-hunt level.
class Mission : public Component {
public:
    static constexpr Vec2 kSize{124, 48};

    static Mission& Create(Object& parent, Vec2 position);

    void Init();
    void CollectEvent();
    int CollectEventCount() const { return collectEventCount; }

    Handle<Label> eventCountText;
    Handle<UiRect> eventIcon;

private:
    void OnCreate() override;

    int collectEventCount = 0;
};
