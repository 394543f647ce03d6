#pragma once

#include <cstdint>

#include "data/levels/BubbleType.h"

// What each kind of bubble does. The rules ask these predicates instead of testing for kinds themselves.
// A number that is no kind has no traits.
namespace BubbleTraits {

enum Trait : std::uint8_t {
    kColor = 1 << 0,
    kDestroy = 1 << 1,
    kByItem = 1 << 2,
    kContact = 1 << 3,
    kBurst = 1 << 4,
    kSpecial = 1 << 5,
    kStone = 1 << 6,
    kBig = 1 << 7,
};

constexpr int Of(BubbleType type) {
    constexpr int kPlain = kColor | kDestroy | kByItem;
    constexpr int kTouched = kDestroy | kByItem | kContact;

    using enum BubbleType;
    // clang-format off
    switch (type) {
        case Normal: case Shining: case Chain: case Duo: case Ice: case Cloud: case Unlock: case Spinner:
        case SpaceDust: case Ink: case Plus: case Minus: case Paint:
            return kPlain;
        case Lock:
            return kColor | kByItem;
        case White:
            return kDestroy | kByItem;
        case LineBurster: case Bomb: case Rainbow: case Firecracker: case Sun:
            return kTouched | kSpecial;
        case RotationFirecracker:
            return kTouched | kSpecial | kBurst;
        case Waterballoon:
            return kTouched;
        case OctopusBalloon: case Honey: case Coin:
        case ItemRainbow: case ItemBomb: case ItemLineBurster: case ItemFirecracker:
            return kTouched | kBurst;
        case Stone:
            return kTouched | kBurst | kStone;
        case Stone2x1: case Stone2x2: case Stone2x3: case Stone3x3: case Stone2x2_R:
            return kTouched | kBurst | kStone | kBig;
        case Iron2x1: case Iron2x2:
            return kByItem | kBig;
        case Spike: case ShurikenEnable:
            return kByItem | kBurst;
        case Metal: case ShurikenDisable: case Whitehole: case Whitehole2:
            return kByItem;
        case Child: case RandomBlocker:
            return 0;
    }
    // clang-format on
    return 0;
}

}  // namespace BubbleTraits

// Carries a colour in `c`.
constexpr bool IsColorType(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kColor;
}

// A match or a hit removes it; the other kinds give way only to a special.
constexpr bool IsDestroyType(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kDestroy;
}

// The area of a special catches it.
constexpr bool IsDestroyByItem(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kByItem;
}

// A shot that lands beside it sets it off whatever the colours.
constexpr bool IsMatchableWithoutColor(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kContact;
}

// A shot that makes no match bursts against it.
constexpr bool IsBurstShooterBubble(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kBurst;
}

// Fires an area when it is set off.
constexpr bool IsSpecialBubble(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kSpecial;
}

// Takes hits, which `c` counts down.
constexpr bool IsStoneBubble(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kStone;
}

// Spans several cells: its own, and a `Child` in each of the others.
constexpr bool IsBigBubble(BubbleType type) {
    return BubbleTraits::Of(type) & BubbleTraits::kBig;
}

constexpr bool IsRainbowBubble(BubbleType type) {
    return type == BubbleType::Rainbow;
}

// Collected in a treasure hunt.
constexpr bool IsEventBubble(BubbleType type) {
    return type == BubbleType::Coin;
}

constexpr bool IsTimeAttackItemBubble(BubbleType type) {
    return type >= BubbleType::ItemRainbow && type <= BubbleType::ItemFirecracker;
}

constexpr bool IsLockBubble(BubbleType type) {
    return type == BubbleType::Lock || type == BubbleType::Unlock;
}

constexpr bool IsShurikenBubble(BubbleType type) {
    return type == BubbleType::ShurikenEnable || type == BubbleType::ShurikenDisable;
}
