#pragma once

#include <string>
#include <string_view>

#include "engine/motion/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// How a reward travels to its counter.
struct RewardFlight {
    float delay = 0.2f;
    float duration = 0.5f;
    // Played as it lands.
    std::string_view sound;
};

// A dark pill that shows how many of one item the player has. It reads the inventory whenever it is shown.
class ItemCounter : public Component {
public:
    static constexpr float kCountTime = 0.5f;

    explicit ItemCounter(std::string item) : item(std::move(item)) {}

    static ItemCounter& Create(Object& parent, std::string item, Vec2 position, float width = 190);

    const std::string& Item() const { return item; }
    void Refresh();
    // In place of what the player has, until it is refreshed or counts.
    void Show(int count);
    void CountTo(int total);
    // From now on, while it is shown, it counts to the new balance a moment after every change.
    ItemCounter& FollowInventory();

    // A copy of the item flies here from `from`, and the count starts for `total`; the routine ends then.
    Routine FlyIn(Handle<Object> from, int total, RewardFlight flight = {});
    // Only the flight, for a caller with a timing of its own.
    Tween FlyCopy(const Object& from, float duration);

    Handle<Image> icon;
    Handle<Label> label;

private:
    void OnEnable() override { Refresh(); }
    void OnChangedItem();
    void Bump();

    std::string item;
};
