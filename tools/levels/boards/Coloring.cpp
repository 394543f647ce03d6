#include "tools/levels/boards/Coloring.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "tools/levels/boards/Sketch.h"

namespace {

// A pattern numbers its groups so that neighbours differ; the numbers then wrap round the colours. `across`
// is in half cells from the centre line, `down` in lines from the middle, which is an even line.

int Floor(int value, int divisor) {
    return (value >= 0 ? value : value - divisor + 1) / divisor;
}

int Wrap(int value, int period) {
    return value - Floor(value, period) * period;
}

// Distance to the nearest multiple of `period`.
int Fold(int value, int period) {
    return std::min(Wrap(value, period), period - Wrap(value, period));
}

int Rings(int across, int down, int size) {
    return Sketch::Steps(across, down) / size;
}

int TwinRings(int across, int down, int size) {
    return (Sketch::Steps(across - 6, down) + size - 1) / size;
}

int Chevrons(int across, int down, int size) {
    return Floor(across + down, 2 * size);
}

int Gables(int across, int down, int size) {
    return Floor(across - down, 2 * size);
}

int Lozenges(int across, int down, int size) {
    return (across + std::abs(down)) / (2 * size);
}

int Zigzags(int across, int down, int size) {
    return Floor(down + Fold(across, 6), 2 * size);
}

int Bricks(int across, int down, int size) {
    const int course = Floor(down, 2);
    return (across + size + Wrap(course, 2) * size) / (2 * size) + 2 * course;
}

int Pillars(int across, int down, int size) {
    return (across + 2) / 4 + 2 * Floor(down, size);
}

int Tiles(int across, int down, int size) {
    return Floor(across + down, 2 * size) + 2 * Floor(down - across, 2 * size);
}

int Triangles(int across, int down, int size) {
    const int side = size + 1;
    return Floor(across + down, 2 * side) + Floor(across - down, 2 * side) + 2 * Floor(down, side);
}

int Feathers(int across, int down, int size) {
    return Floor(across - down, 2) + 2 * Floor(across + down, 2 * size);
}

// Rings, each cut into an upper, a side and a lower arc.
int Petals(int across, int down, int size) {
    const int ring = Sketch::Steps(across, down);
    const bool isSide = across > std::abs(down);
    return ring <= 1 ? 0 : 2 * ((ring - 2) / size) + (isSide ? 1 : 2);
}

// Flowers of seven cells in staggered rows. Size 1 gives each a heart of another colour.
int Flowers(int across, int down, int size) {
    int nearest = LevelGrid::kLines;
    int shade = 0;
    for (int row = Floor(down, 3); row <= Floor(down, 3) + 1; ++row) {
        for (int column = Wrap(row, 2); column <= 3; column += 2) {
            const int steps = Sketch::Steps(across - 3 * column, down - 3 * row);
            if (steps >= nearest) continue;
            nearest = steps;
            shade = column + Floor(row + column, 2) + 2 * row;
        }
    }
    return shade + (nearest == 0 && size == 1 ? 2 : 0);
}

struct Pattern {
    int (*shade)(int across, int down, int size);
    // For each grain; 0 where the pattern has no such form.
    int sizes[3];
};

// clang-format off
constexpr Pattern kPatterns[] = {
    //           coarse medium fine
    {Rings,     {2,     1,     0}},
    {TwinRings, {2,     1,     1}},
    {Chevrons,  {2,     1,     0}},
    {Gables,    {2,     1,     1}},
    {Lozenges,  {2,     1,     1}},
    {Zigzags,   {1,     1,     0}},
    {Bricks,    {4,     3,     2}},
    {Pillars,   {5,     3,     2}},
    {Tiles,     {3,     3,     2}},
    {Triangles, {3,     2,     2}},
    {Feathers,  {0,     4,     3}},
    {Petals,    {2,     1,     1}},
    {Flowers,   {2,     2,     1}},
};
// clang-format on

constexpr int kFewestColors = 3;
constexpr float kShiftChance = 0.12f;

}  // namespace

Coloring::Coloring(std::vector<int> palette, Grain grain, int middleLine, Random& random)
    : middleLine(middleLine & ~1), rightShift(random.Chance(kShiftChance)), colors(std::move(palette)) {
    do {
        const Pattern& pattern = random.Pick(kPatterns);
        shade = pattern.shade;
        size = pattern.sizes[static_cast<int>(grain)];
    } while (size == 0);

    // A figure is easier to see in few colours, so only the fine ones use the whole palette.
    random.Shuffle(colors);
    const std::size_t wanted = kFewestColors + static_cast<int>(grain) + random.Range(0, 2);
    colors.resize(std::min(colors.size(), wanted));
}

int Coloring::ColorAt(Brindle::Point cell) const {
    const int offset = Sketch::Offset(cell);
    const int number = shade(std::abs(offset), cell.y - middleLine, size) + (offset > 0 ? rightShift : 0);
    return colors[Wrap(number, static_cast<int>(colors.size()))];
}
