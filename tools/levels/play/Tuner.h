#pragma once

#include <cstdint>

#include "tools/levels/output/Catalogue.h"
#include "tools/levels/play/Sample.h"

class MotifBook;

// Settles one level by letting the bot play it: its move limit, its stars, its class and, after the opening,
// which of the boards drawn for it will do. The same seed gives the same level.
class Tuner {
public:
    explicit Tuner(std::uint64_t seed) : random(seed), playtest(random.Next()) {}

    // Throws when the bot does not win it nearly always.
    Catalogue::Entry TuneOpening(Catalogue::Entry entry);
    // Draws boards, lighter or heavier as the plays suggest, until one meets its place on the curve.
    Catalogue::Entry MakeLevel(const MotifBook& book, int levelNumber);

private:
    enum class Verdict { Fit, TooLight, TooHeavy };

    static Verdict Judge(const Sample& sample, int levelNumber);
    void Extend(Sample& sample, const LevelData& level, int plays);

    Random random;
    Playtest playtest;
};
