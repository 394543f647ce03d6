#pragma once

#include <optional>

// What a driven player has achieved before the game starts.
struct HeadStart {
    // Levels 1 to this one have three stars, their boosters are unlocked, and consent is given.
    std::optional<int> cleared;
    // The balance.
    std::optional<int> coins;

    // Writes it into the current world's saves, ahead of start-up.
    void Apply() const;
};
