#pragma once

#include <optional>
#include <vector>

#include "data/remote/RemoteRecords.h"

enum class AdTurn { Mediated, Video };

// The shuffled order in which the two networks take turns, each as often as its weight.
class AdRotation {
public:
    // Keeps the position, which wraps if the new order is shorter.
    void Rebuild(AdRate weights);
    // Nothing while the rotation is empty.
    std::optional<AdTurn> Current() const;
    void Advance();

private:
    std::vector<AdTurn> turns;
    std::size_t position = 0;
};
