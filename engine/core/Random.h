#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// A seeded source of random numbers that gives the same draws with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // The current world's source for whatever decides the game.
    static Random& Game();
    // Its source for what is only looked at, so that the game is the same with and without a picture.
    static Random& Cosmetic();

    std::uint64_t Next();
    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

    // The list must not be empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};
