/*
 * Holds the fixed table of level tutorials and finds a row by level and step. Two constexpr
 * builders write the rows, so that a row states only what sets it apart and the rest comes from
 * the defaults in the struct. The lookup hands out a pointer into static storage, which stays
 * valid for the whole run and is not the caller's to free. The entry for unlimited moves stands
 * outside the table, so a lookup never returns it.
 */
#include "tutorial/TutorialInfo.h"

#include <algorithm>

namespace {

using Tutorial = TutorialInfo::Tutorial;

// The step stays 0 and the popup type stays `kFull`. The script has to match a name among the demo
// scripts letter for letter, or the dialog falls back to the small panel. Its number need not be
// the level's: level 9 plays "CoLevel2".
constexpr Tutorial Full(int num, std::string_view script, std::string_view title, std::string_view message,
                        std::string_view arrowType = ArrowType::kNone) {
    return {.num = num, .coroutineName = script, .title = title, .messages = message, .arrowType = arrowType};
}

// Names no script: the small type never asks the demo board to play. Both steps look alike, and
// only `step` tells their rows apart.
constexpr Tutorial Swap(int step) {
    return {.num = 3,
            .step = step,
            .popupType = PopupType::kSmall,
            .title = "Bubble Swap",
            .messages = "Tab to switch the bubbles.",
            .arrowType = ArrowType::kSwitch,
            .isFinger = true,
            .maskSize = 4};
}

// Level and step together are the key. The search takes the first match, so a second row with the
// same pair would never be shown; the order of the rows has no other effect on it.
constexpr Tutorial kTutorials[] = {
    Full(1, "CoLevel1", "How to Play", "Hold to aim, release to shoot."),
    Swap(0),
    Swap(1),
    Full(4, "CoLevel4", "Bounce a Bubble", "Aim wall to bounce."),
    Full(6, "CoLevel6", "Charging Booster", "If you dropped 30+ bubbles,\nyou can get the Firecracker!",
         ArrowType::kFirecracker),
    Full(7, "CoLevel9", "Aid Bubble (Sun)", "Sun bubble bursts\neverything around it."),
    Full(9, "CoLevel2", "Item Booster (Bomb)", "The bomb explodes\nnearby bubbles!", ArrowType::kBomb),
    Full(10, "CoLevel7", "Blocker (Metal Bubble)",
         "Never break.\nBut It can be removed with\na special bubble or booster."),
    Full(17, "CoLevel17", "Item Booster (Line Burster)", "Line burster removes\nleft and right bubbles.",
         ArrowType::kLineBurster),
    Full(20, "CoLevel20", "Item Booster (Rainbow)", "Rainbow bursts\nany colored Bubbles.",
         ArrowType::kRainbow),
    Full(31, "CoLevel31", "Blocker (White Bubble)", "The white bubble absorbs\nthe color of nearby matches."),
    Full(61, "CoLevel61", "Blocker (Spiked Bubble)", "Burst bubbles\nwith a Iron spikes."),
    Full(81, "CoLevel81", "Blocker (Ice Bubble)", "Match twice to remove\nIce bubble."),
    Full(156, "CoLevel156", "Aid Bubble (Water Balloon)",
         "Water Balloons change color\n everything around it randomly!"),
    Full(190, "CoLevel190", "Blocker (Cloud Bubble)", "Hit or match around Cloud\nto reveal what's behind."),
    Full(211, "CoLevel211", "Blocker (Shining Bubble)", "Shining Bubbles change color\nevery move!"),
    Full(261, "CoLevel261", "Blocker (Duo Bubble)", "Duo bubbles\nmust match twice."),
    Full(361, "CoLevel361", "Blocker (Lock Bubble)",
         "Lock Bubble change state\nevery move!(lock <-> unlock)\nIf the Lock Bubble is locked,\nyou can't "
         "match."),
    Full(441, "CoLevel441", "Blocker (Stone)", "It can be destroyed\nby two shots of bubbles."),
    Full(521, "CoLevel521", "Blocker (Chain)",
         "Chains can hold up other\nbubbles. Pop the center\nbubble of the Chain!"),
    Full(601, "CoLevel601", "Blocker (Shuriken)",
         "Shuriken change state every move\n(on <-> off). If the shuriken\nis touched while Shuriken is "
         "on,\nthe shooter bubble will burst."),
    Full(681, "CoLevel681", "Aid Bubble (Plus Bubble)", "Pop the (+) Bubble\nto get 2 moves!"),
    Full(761, "CoLevel761", "Aid Bubble (Minus Bubble)",
         "Don't Pop the (-) Bubble\nor you will lose 2 moves!"),
    Full(1041, "CoLevel1041", "Blocker (Whitehole)", "Whitehole creates a bubble\nevery move!"),
    Full(1441, "CoLevel1441", "Blocker (Spinner)", "The spinner rotates clockwise\nevery move!"),
    Full(1501, "CoLevel1501", "Blocker (Big Stone)", "It can be destroyed\nby two shots of bubbles."),
    Full(1561, "CoLevel1561", "Blocker (Big Iron)",
         "Never break.\nBut It can be removed with\na special bubble or booster."),
    Full(1621, "CoLevel1621", "Blocker (Whitehole2)", "For every 2 moves,\nit spawns 2 Space Dusts."),
    Full(1721, "CoLevel1721", "Blocker (OctopusBalloon)",
         "Don't pop the octopus balloon.\nOtherwise, it will cover\nthe surrounding bubbles."),
};

}  // namespace

// `constinit` has the span filled in before any code runs, so a static object in another source
// file can already look up tutorials while it is being constructed.
constinit const std::span<const Tutorial> TutorialInfo::actionTutorials = kTutorials;

// Being of the small type, it is shown without the demo board. Its arrow type also lowers the
// small panel by 2 world units.
constinit const Tutorial TutorialInfo::unlimitedMoves{
    .num = 40,
    .popupType = PopupType::kSmall,
    .coroutineName = "CoLevel40",
    .title = "Item Booster (Unlimited Moves)",
    .messages = "Use it to get unlimited moves\nand 3 stars.",
    .arrowType = ArrowType::kUnlimitedMoves,
};

// For example, (3, 1) gives the second "Bubble Swap" row, while (3, 2) and (5, 0) give null.
const Tutorial* TutorialInfo::GetTutorial(int num, int step) {
    const auto found = std::ranges::find_if(
        actionTutorials, [&](const Tutorial& row) { return row.num == num && row.step == step; });
    // The end has to be ruled out first, since only a real row may be dereferenced to turn the
    // iterator into a pointer.
    return found == actionTutorials.end() ? nullptr : &*found;
}
