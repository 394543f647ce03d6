#pragma once

#include <string_view>

#include "data/levels/BubbleData.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

// How one of a bubble's three layers is drawn. Without a sprite it is hidden.
struct LayerLook {
    std::string_view sprite;
    Vec3 position{0};
    float scale = 1;
    Color tint;
};

// All that a bubble shows for its kind and colour code, as plain data.
struct BubbleLook {
    LayerLook main;
    LayerLook overlay{.position = {0, 0, -0.1f}};
    LayerLook inner{.position = {0, 0, 0.05f}};

    // The pool template of an idle effect, if the kind has one.
    std::string_view extra;
    float extraDepth = 0;

    bool hasRocket = false;
    float rocketDegrees = 0;
};

// A record that cannot be drawn is logged and shows nothing.
BubbleLook LookOf(const BubbleData& bubble, bool isEdit = false);

// The picture that marks a kind; empty for those that are drawn from their colours alone.
std::string_view KindSprite(BubbleType type);

// The plain ball of one colour, a group colour or the random colour.
std::string_view ColorSprite(int code);
