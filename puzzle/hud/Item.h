#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

class GameButton;
class Image;
class Label;

// A button of the booster bar: the booster's picture, with a badge for how many the player has, a plus when
// there are none, or a padlock and the level that opens it.
class Item : public Component {
public:
    // The hint arrow stands above this.
    static constexpr Vec2 kSize{88, 88};

    // `name` is that of the handler which the host adds to `button`.
    static Item& Create(Object& parent, std::string name, std::string_view icon, Vec2 position);

    // `isUnlimit` shows that the booster is free in this level.
    void SetItemActive(bool isUnlock, bool isUnlimit, int count, int unlockLevel);
    // The cover over a booster that is in force already.
    void SetInactiveBG(bool isActive);
    // A free firecracker is waiting: no badge, and a glow until the next `SetItemActive`.
    void SetBooster();
    // Unless `isFirst`, the arrow goes again by itself.
    void SetArrow(bool isFirst);
    void SetDisableArrow();

    Handle<GameButton> button;
    Handle<Image> item;
    Handle<Label> itemCount;
    Handle<Label> unlockText;
    Handle<Object> itemCountBg;
    Handle<Object> itemPlus;
    Handle<Object> itemLock;
    Handle<Object> itemUnlimit;
    Handle<Object> arrow;
    Handle<Object> inactiveBG;

private:
    void OnDisable() override;
    void Build(std::string_view icon);
    void BuildBadges();
    void BuildArrow();

    Handle<Object> glow;
    bool hidesArrow = false;
};
