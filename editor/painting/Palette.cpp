/*
 * Holds the fixed table of things to paint with and hands it out for reading. Each row gives a
 * group, a name, a label, an optional colour code and a kind. PaletteButton::AppliedTo combines a
 * row with the present choice: the kind always comes from the row, the colour code from the row if
 * it has one and otherwise from the choice before. The result is the kind of choice that PaintGrid
 * paints with. The code is not a colour for every kind: for the stones, 1 is the whole one and 0
 * the cracked one.
 */
#include "editor/painting/Palette.h"

#include "board/kinds/BubbleColor.h"

namespace {

using enum BubbleType;
using ColorCode::kRandom;

// Marks a row that leaves the colour code alone, which is not the same as a row with 0, since 0 is
// a value and replaces the old code. After Blue, code 2, the Chain button gives a chain with code
// 2. After Bomb, which sets 0, the same button gives a chain with code 0, the code of the Red row.
// What such a button yields therefore depends on the one pressed before it, and a new row needs
// this mark only if its kind should take over the colour already chosen.
constexpr std::nullopt_t kKept = std::nullopt;

// clang-format off
constexpr PaletteButton kButtons[] = {
    {"Colours",     "OnClickRed",                 "Red",                    0,       Normal},
    {"Colours",     "OnClickGreen",               "Green",                  1,       Normal},
    {"Colours",     "OnClickBlue",                "Blue",                   2,       Normal},
    {"Colours",     "OnClickOrange",              "Orange",                 3,       Normal},
    {"Colours",     "OnClickPink",                "Pink",                   4,       Normal},
    {"Colours",     "OnClickSky",                 "Sky",                    5,       Normal},
    {"Colours",     "OnClickRamdomColor",         "Random colour",          kRandom, Normal},
    {"Colours",     "OnClickGroup1",              "Colour group 1",         6,       Normal},
    {"Colours",     "OnClickGroup2",              "Colour group 2",         7,       Normal},
    {"Colours",     "OnClickGroup3",              "Colour group 3",         8,       Normal},
    {"Colours",     "OnClickGroup4",              "Colour group 4",         9,       Normal},
    {"Colours",     "OnClickRandomDuo",           "Two random colours",     kRandom, Duo},
    {"On a colour", "OnClickUnlock",              "Open lock",              kKept,   Unlock},
    {"On a colour", "OnClickLock",                "Closed lock",            kKept,   Lock},
    {"On a colour", "OnClickChain",               "Chain",                  kKept,   Chain},
    {"On a colour", "OnClickIce",                 "Ice",                    kKept,   Ice},
    {"On a colour", "OnClickCloud",               "Cloud",                  kKept,   Cloud},
    {"On a colour", "OnClickSpinner",             "Spinner",                kKept,   Spinner},
    {"On a colour", "OnClickSpaceDust",           "Space dust",             kKept,   SpaceDust},
    {"On a colour", "OnClickPlus",                "Plus",                   kKept,   Plus},
    {"On a colour", "OnClickMinus",               "Minus",                  kKept,   Minus},
    {"On a colour", "OnClickPaint",               "Paint",                  kKept,   Paint},
    {"Specials",    "OnClickWhite",               "White",                  0,       White},
    {"Specials",    "OnClickShining",             "Shining",                0,       Shining},
    {"Specials",    "OnClickLineBurster",         "Line burster",           0,       LineBurster},
    {"Specials",    "OnClickBomb",                "Bomb",                   0,       Bomb},
    {"Specials",    "OnClickRainbow",             "Rainbow",                0,       Rainbow},
    {"Specials",    "OnClickRotationFirecracker", "Turning firecracker",    0,       RotationFirecracker},
    {"Specials",    "OnClickSun",                 "Sun",                    kKept,   Sun},
    {"Specials",    "OnClickWaterballoon",        "Water balloon",          kKept,   Waterballoon},
    {"Obstacles",   "OnClickMetal",               "Metal",                  0,       Metal},
    {"Obstacles",   "OnClickSpike",               "Spike",                  0,       Spike},
    {"Obstacles",   "OnClickShurikenEnable",      "Shuriken, out",          0,       ShurikenEnable},
    {"Obstacles",   "OnClickShurikenDisable",     "Shuriken, in",           0,       ShurikenDisable},
    {"Obstacles",   "OnClickStone1",              "Stone",                  1,       Stone},
    {"Obstacles",   "OnClickStone2",              "Stone, cracked",         0,       Stone},
    {"Obstacles",   "OnClickWhitehole",           "White hole",             kKept,   Whitehole},
    {"Obstacles",   "OnClickWhitehole2",          "Timed white hole",       2,       Whitehole2},
    {"Obstacles",   "OnClickRandomBlocker",       "Random blocker",         0,       RandomBlocker},
    {"Obstacles",   "OnClickOctopusBalloon",      "Octopus balloon",        0,       OctopusBalloon},
    {"Obstacles",   "OnClickHoney",               "Honey",                  0,       Honey},
    {"Big blocks",  "OnClickStone2x1_1",          "Stone pair",             1,       Stone2x1},
    {"Big blocks",  "OnClickStone2x1_2",          "Stone pair, cracked",    0,       Stone2x1},
    {"Big blocks",  "OnClickStone2x2_1",          "Stone peak",             1,       Stone2x2},
    {"Big blocks",  "OnClickStone2x2_2",          "Stone peak, cracked",    0,       Stone2x2},
    {"Big blocks",  "OnClickStone2x2_R_1",        "Stone wedge",            1,       Stone2x2_R},
    {"Big blocks",  "OnClickStone2x2_R_2",        "Stone wedge, cracked",   0,       Stone2x2_R},
    {"Big blocks",  "OnClickStone2x3_1",          "Stone diamond",          1,       Stone2x3},
    {"Big blocks",  "OnClickStone2x3_2",          "Stone diamond, cracked", 0,       Stone2x3},
    {"Big blocks",  "OnClickStone3x3_1",          "Round stone",            1,       Stone3x3},
    {"Big blocks",  "OnClickStone3x3_2",          "Round stone, cracked",   0,       Stone3x3},
    {"Big blocks",  "OnClickIron2x1",             "Iron pair",              0,       Iron2x1},
    {"Big blocks",  "OnClickIron2x2",             "Iron wedge",             0,       Iron2x2},
};
// clang-format on

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it
// and the pointers to its rows. Its length comes from the array, and a new row needs no count
// changed. A new row does have to stand beside the others of its group, and its values have to
// follow the order of the fields in PaletteButton. Neither the colour code nor the kind alone
// identifies a row: kRandom occurs with Normal and with Duo, and Stone with 1 and 0.
std::span<const PaletteButton> PaletteButtons() {
    return kButtons;
}
