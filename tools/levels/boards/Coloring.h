#pragma once

#include <vector>

#include "framework/Point.h"

class Random;

// One way of laying colours over a shape: rings, chevrons, tiles, flowers and the like, drawn at random and
// mirrored about the centre line.
class Coloring {
public:
    // How large the groups of one colour are. Smaller ones take more shots.
    enum class Grain { Coarse, Medium, Fine };

    // The pattern is centred on `middleLine`.
    Coloring(std::vector<int> palette, Grain grain, int middleLine, Random& random);

    int ColorAt(Brindle::Point cell) const;

private:
    int (*shade)(int across, int down, int size);
    int size;
    int middleLine;
    // Added to the shade on the right half, so that the sides have the same figure in other colours.
    int rightShift;
    std::vector<int> colors;
};
