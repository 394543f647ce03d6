#pragma once

#include <string_view>
#include <vector>

#include "widgets/ItemCounter.h"

// The player's coins and five boosters side by side, across the top of a dialog that hands out rewards.
class ItemCounterRow : public Component {
public:
    static constexpr float kHeight = 76;

    // Along the top edge of `parent`.
    static ItemCounterRow& Create(Object& parent);

    // The coin counter for an item that has none.
    ItemCounter& Of(std::string_view item) const;
    void Refresh();
    Routine FlyIn(std::string_view item, Handle<Object> from, int total, RewardFlight flight = {}) const {
        return Of(item).FlyIn(from, total, flight);
    }

private:
    std::vector<Handle<ItemCounter>> counters;
};
