/*
 * Keeps the one table that pairs each kind with its name; both functions read from it.
 */
#include "data/levels/BubbleType.h"

namespace {

using enum BubbleType;

// A new enumerator needs an entry here too, at its place in numeric order. The compiler does not
// check this: a kind left out would be missing from AllBubbleTypes and have an empty name.
constexpr NamedBubbleType kKinds[] = {
    {Normal, "Normal"},
    {Metal, "Metal"},
    {White, "White"},
    {Spike, "Spike"},
    {Shining, "Shining"},
    {LineBurster, "LineBurster"},
    {Bomb, "Bomb"},
    {Rainbow, "Rainbow"},
    {Chain, "Chain"},
    {Stone, "Stone"},
    {Duo, "Duo"},
    {Firecracker, "Firecracker"},
    {Ice, "Ice"},
    {Stone2x1, "Stone2x1"},
    {Stone2x2, "Stone2x2"},
    {Stone2x3, "Stone2x3"},
    {Stone3x3, "Stone3x3"},
    {Stone2x2_R, "Stone2x2_R"},
    {Cloud, "Cloud"},
    {Unlock, "Unlock"},
    {Lock, "Lock"},
    {Sun, "Sun"},
    {Iron2x1, "Iron2x1"},
    {Iron2x2, "Iron2x2"},
    {Spinner, "Spinner"},
    {ShurikenEnable, "ShurikenEnable"},
    {ShurikenDisable, "ShurikenDisable"},
    {Waterballoon, "Waterballoon"},
    {Whitehole, "Whitehole"},
    {Child, "Child"},
    {RandomBlocker, "RandomBlocker"},
    {Whitehole2, "Whitehole2"},
    {SpaceDust, "SpaceDust"},
    {OctopusBalloon, "OctopusBalloon"},
    {Ink, "Ink"},
    {Honey, "Honey"},
    {RotationFirecracker, "RotationFirecracker"},
    {Plus, "Plus"},
    {Minus, "Minus"},
    {Paint, "Paint"},
    {Coin, "Coin"},
    {ItemRainbow, "ItemRainbow"},
    {ItemBomb, "ItemBomb"},
    {ItemLineBurster, "ItemLineBurster"},
    {ItemFirecracker, "ItemFirecracker"},
};

}  // namespace

std::span<const NamedBubbleType> AllBubbleTypes() {
    // The span points at a static table, so it stays valid as long as the program runs.
    return kKinds;
}

std::string_view BubbleTypeName(BubbleType type) {
    // Searched by value, because the gaps keep a number from serving as an index: Bomb is 7 but
    // stands at index 6.
    for (const NamedBubbleType& kind : kKinds) {
        if (kind.type == type) return kind.name;
    }
    return {};
}
