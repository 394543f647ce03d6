#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How far the player is with one level of a mode. Stored texts hold these numbers.
enum class ModeState {
    Locked,  // A stage that is not reached; a box that is not earned.
    Ready,   // The stage to play; a box to open.
    Done,    // A cleared stage; an opened box.
};

// A level of a time-attack run or a stage of a treasure hunt.
struct ModeLevel {
    int levelNumber = 0;
    ModeState state = ModeState::Locked;

    bool operator==(const ModeLevel&) const = default;
};

// The stored text of either mode: a few single numbers, then a level number and a state for each level.
struct ModeText {
    // Nothing for any other shape, an unknown state or a level outside the catalogue.
    static std::optional<ModeText> Parse(std::string_view text, int headCount, int levelCount,
                                         int catalogueSize);
    // True for the record's default, which is all zeros.
    static bool IsBlank(std::string_view text);
    std::string Format() const;

    std::vector<int> head;
    std::vector<ModeLevel> levels;
};
