/*
 * Turns a bubble's record into a description of what to draw, without touching an object. `LookOf`
 * finds the kind's row in one table, lets the row's style fill the main, overlay and inner layers,
 * and then adds an idle effect from a second table. Colour sprites come from a third table, by the
 * parts of the colour code. An unknown kind gives an empty look and an error in the log instead of
 * an exception, so the caller can go on drawing.
 */
#include "board/bubble/BubbleLooks.h"

#include <algorithm>

#include "board/grid/Coordinate.h"
#include "board/kinds/BubbleColor.h"
#include "board/kinds/FirecrackerDirections.h"
#include "engine/core/Log.h"

namespace {

using enum BubbleType;

// The whole ball, and the half that is laid over another ball to show a second colour.
struct ColorSprites {
    std::string_view ball;
    std::string_view half;
};

// Found by the index that `ColorCode::Ones` or `ColorCode::Tens` gives, so the order of the rows
// belongs to the meaning of the codes: 0 is red, 3 is orange, 9 is the fourth group. Moving a row
// would recolour existing bubbles.
constexpr ColorSprites kColorSprites[] = {
    {"b_red", "b_red_duo"},       {"b_green", "b_green_duo"},   {"b_blue", "b_blue_duo"},
    {"b_orange", "b_orange_duo"}, {"b_pink", "b_pink_duo"},     {"b_sky", "b_sky_duo"},
    {"b_group1", "b_group1_duo"}, {"b_group2", "b_group2_duo"}, {"b_group3", "b_group3_duo"},
    {"b_group4", "b_group4_duo"},
};

// Decides which layers a kind uses and what goes on them. `DrawLayers` has a case for each style
// and no default, so a new style needs its own case there or it draws nothing.
enum class Style {
    Ball,         // One colour or two.
    AnyTwo,       // The editor's placeholder for two random colours.
    Solid,        // The kind's sprite alone.
    Cracking,     // The same, with another sprite once it has no hits left.
    Marked,       // The sprite over the colour.
    Covered,      // The same, and the editor shrinks the sprite to show the colour.
    Frozen,       // The sprite over a colour that is a little smaller.
    Framed,       // The colour in a frame that turns.
    Prize,        // The sprite inside a clear bubble.
    Rocket,       // An animated object and no layer.
    BlockFiller,  // Nothing, except in the editor.
};

// The style decides whether `sprite` lands on the main, the overlay or the inner layer, and only
// `Cracking` reads `cracked`. `KindSprite` hands out `sprite` too, so each phase of a lock or a
// shuriken needs a row with its own.
struct KindLook {
    BubbleType type;
    Style style;
    std::string_view sprite = {};
    std::string_view cracked = {};
    // From the anchor cell to the middle of a big block, in cells to the right and lines down.
    float right = 0;
    float down = 0;
};

// clang-format off
constexpr KindLook kKindLooks[] = {
    {Normal,              Style::Ball},
    {Duo,                 Style::AnyTwo},
    {Metal,               Style::Solid,       "b_metal"},
    {White,               Style::Solid,       "b_white"},
    {Spike,               Style::Solid,       "b_spike"},
    {LineBurster,         Style::Solid,       "icon_lineburster"},
    {Bomb,                Style::Solid,       "icon_bomb"},
    {Rainbow,             Style::Solid,       "icon_rainbow"},
    {Sun,                 Style::Solid,       "b_sun"},
    {ShurikenEnable,      Style::Solid,       "b_shuriken_on"},
    {ShurikenDisable,     Style::Solid,       "b_shuriken_off"},
    {Waterballoon,        Style::Solid,       "b_waterballoon"},
    {Whitehole,           Style::Solid,       "whitehole"},
    {Whitehole2,          Style::Solid,       "whitehole2_1"},
    {RandomBlocker,       Style::Solid,       "blocker_random"},
    {OctopusBalloon,      Style::Solid,       "b_octopusballoon"},
    {Honey,               Style::Solid,       "b_honey"},
    {Iron2x1,             Style::Solid,       "iron_dark_2x1", {},             0.5f, 0},
    {Iron2x2,             Style::Solid,       "iron_dark_2x2", {},             0.5f, 0.5f},
    {Stone,               Style::Cracking,    "b_stone1",      "b_stone2"},
    {Stone2x1,            Style::Cracking,    "stone_2x1_01",  "stone_2x1_02", 0.5f, 0},
    {Stone2x2,            Style::Cracking,    "stone_2x2_01",  "stone_2x2_02", 0,    0.5f},
    {Stone2x2_R,          Style::Cracking,    "stone_2x2_03",  "stone_2x2_04", 0.5f, 0.5f},
    {Stone2x3,            Style::Cracking,    "stone_2x3_01",  "stone_2x3_02", 0,    1},
    {Stone3x3,            Style::Cracking,    "stone_3x3_01",  "stone_3x3_02"},
    {Child,               Style::BlockFiller, "b_ice"},
    {Shining,             Style::Marked,      "b_shining"},
    {Chain,               Style::Marked,      "b_chain"},
    {Plus,                Style::Marked,      "b_plus"},
    {Minus,               Style::Marked,      "b_minus"},
    {Paint,               Style::Marked,      "b_paint"},
    {Cloud,               Style::Covered,     "b_cloud"},
    {SpaceDust,           Style::Covered,     "spacedust"},
    {Ink,                 Style::Covered,     "b_ink"},
    {Unlock,              Style::Covered,     "b_lock_open"},
    {Lock,                Style::Covered,     "b_lock_close"},
    {Ice,                 Style::Frozen,      "b_ice"},
    {Spinner,             Style::Framed,      "iron_spinner"},
    {Coin,                Style::Prize,       "img_coin"},
    {ItemRainbow,         Style::Prize,       "icon_rainbow"},
    {ItemBomb,            Style::Prize,       "icon_bomb"},
    {ItemLineBurster,     Style::Prize,       "icon_lineburster"},
    {ItemFirecracker,     Style::Prize,       "icon_firecracker"},
    {Firecracker,         Style::Rocket,      "icon_firecracker"},
    {RotationFirecracker, Style::Rocket},
};

// A pooled object that a kind shows besides its layers. `Bubble::Draw` takes it by `name` and
// hangs it under the piece at `depth`.
struct Extra {
    BubbleType type;
    std::string_view name;
    float depth;
};

// Smaller depths lie in front. Against the main layer's -0.05, the effects at -0.1 and -1 lie over
// the sprite, and the sun's, at 0.1, lies behind it.
constexpr Extra kExtras[] = {
    {LineBurster, "ReadyShock",   -1},
    {Bomb,        "ReadyBomb",    -1},
    {Rainbow,     "ReadyRainbow", -1},
    {Sun,         "SunIdle",      0.1f},
    {Whitehole,   "Whitehole",    -0.1f},
    {Whitehole2,  "Whitehole2",   -0.1f},
};
// clang-format on

// Whatever is more than a plain ball may reach past its cell, and lies over the plain balls beside it.
constexpr float kOverNeighbors = -0.05f;
// Nearer than the -0.05 of other kinds' main layers, so the frame also lies over the neighbours'
// sprites.
constexpr float kFrameDepth = -0.2f;
constexpr float kEditorCoverScale = 0.5f;
constexpr float kFrozenScale = 0.95f;
constexpr float kPrizeScale = 0.7f;
constexpr Color kPlaceholderTint{1, 1, 1, 0.5f};

// Serves both tables, since each row type has a `type` field. Gives null when no row fits; if a
// kind had two rows, the first would win.
template <typename Row, std::size_t Count>
const Row* RowOf(const Row (&table)[Count], BubbleType type) {
    const Row* row = std::ranges::find(table, type, &Row::type);
    return row == std::end(table) ? nullptr : row;
}

void DrawBall(BubbleLook& look, int code) {
    // Undoes the depth that `DrawLayers` sets for every style, so that a plain ball lies behind
    // its larger neighbours.
    look.main.position.z = 0;
    // The random code itself is allowed, and gets its sprite from `ColorSprite`. Anything outside
    // the range is logged and leaves the sprite name empty, which hides the layer.
    if (code < 0 || code > ColorCode::kRandom) {
        Log::Error("bubble color is not match - {}", code);
        return;
    }
    look.main.sprite = ColorSprite(code);
    // The ones part picks the whole ball and the tens part the half over it: ones 0 with tens 1 is
    // a red ball under a green half. The random code has a single sprite, so it gets no half.
    if (ColorCode::IsDuo(code) && code != ColorCode::kRandom) {
        look.overlay.sprite = kColorSprites[ColorCode::Tens(code)].half;
    }
}

// Play takes two random colours whatever the code, and the editor says itself what the code should be.
void DrawAnyTwo(BubbleLook& look, int code, bool isEdit) {
    if (code != ColorCode::kRandom && !isEdit) {
        Log::Error("SetDuo color is error- {}", code);
        return;
    }
    // The two colours are fixed and half transparent, as the real ones are not known yet. In play
    // only the random code gets this far; the editor comes here with any code.
    look.main.sprite = "b_pink";
    look.overlay.sprite = "b_orange_duo";
    look.main.tint = look.overlay.tint = kPlaceholderTint;
}

void DrawRocket(BubbleLook& look, const BubbleData& bubble) {
    look.hasRocket = true;
    // Only the turning kind reads a direction from its code. For the other one, and for a code
    // without a direction, the look keeps its default angle.
    const int direction = bubble.t == RotationFirecracker ? FirecrackerDirectionIndex(bubble.c) : -1;
    if (direction >= 0) look.rocketDegrees = kFirecrackerDirections[direction].degrees;
}

void DrawLayers(BubbleLook& look, const KindLook& kind, const BubbleData& bubble, bool isEdit) {
    // `down` counts lines, so it is scaled by a line's height over a cell's width, and negated
    // because y grows upwards. `Stone2x1` moves half a cell to the right, and `Stone2x3` one full
    // line down. The depth suits everything but a plain ball, which resets it.
    look.main.position = {kind.right, -kind.down * Coordinate::sizeY / Coordinate::sizeX, kOverNeighbors};
    switch (kind.style) {
        case Style::Ball: DrawBall(look, bubble.c); break;
        case Style::AnyTwo: DrawAnyTwo(look, bubble.c, isEdit); break;
        case Style::Solid: look.main.sprite = kind.sprite; break;
        // The code counts the hits left: 2 or 1 shows the whole sprite, 0 the cracked one.
        case Style::Cracking: look.main.sprite = bubble.c > 0 ? kind.sprite : kind.cracked; break;
        case Style::Marked:
        case Style::Covered:
        case Style::Frozen:
            // The three styles share their layers, with the kind's sprite on the main one and the
            // colour on the inner one. They differ only in which of the two is scaled down.
            look.main.sprite = kind.sprite;
            look.inner.sprite = ColorSprite(bubble.c);
            if (kind.style == Style::Covered && isEdit) look.main.scale = kEditorCoverScale;
            if (kind.style == Style::Frozen) look.inner.scale = kFrozenScale;
            break;
        case Style::Framed:
            // The frame goes on the overlay because `CoRotateSpinner` turns that layer; the colour
            // on the inner one stays still. The main layer is left empty.
            look.inner.sprite = ColorSprite(bubble.c);
            look.overlay.sprite = kind.sprite;
            look.overlay.position.z = kFrameDepth;
            break;
        case Style::Prize:
            look.main.sprite = "clear_bubble";
            // The other way round from a cover: the clear bubble is the main sprite, and the
            // kind's own sprite is shrunk to fit inside it.
            look.inner.sprite = kind.sprite;
            look.inner.scale = kPrizeScale;
            break;
        case Style::Rocket: DrawRocket(look, bubble); break;
        case Style::BlockFiller:
            // In play these cells stay empty, as the big block is drawn by its anchor's one
            // sprite, moved to the block's middle.
            if (isEdit) look.inner.sprite = kind.sprite;
            break;
    }
}

}  // namespace

// The result is a plain value, so it can be worked out before the old look is taken down. `isEdit`
// changes only the layers, never the extra.
BubbleLook LookOf(const BubbleData& bubble, bool isEdit) {
    BubbleLook look;
    const KindLook* kind = RowOf(kKindLooks, bubble.t);
    if (!kind) {
        Log::Error("{} is no kind of bubble", static_cast<int>(bubble.t));
        return look;
    }
    DrawLayers(look, *kind, bubble, isEdit);
    if (const Extra* extra = RowOf(kExtras, bubble.t)) {
        look.extra = extra->name;
        look.extraDepth = extra->depth;
    }
    return look;
}

// For changing phase without drawing the whole piece anew. Empty for an unknown kind, and for one
// whose row names no sprite, such as `Normal`.
std::string_view KindSprite(BubbleType type) {
    const KindLook* kind = RowOf(kKindLooks, type);
    return kind ? kind->sprite : std::string_view();
}

// Keeps the table's index within the colour codes: a negative code, the random one and anything
// above it give the random sprite, without an error in the log. A code of two colours gives the
// ball of its ones part.
std::string_view ColorSprite(int code) {
    return code < 0 || code >= ColorCode::kRandom ? "b_random" : kColorSprites[ColorCode::Ones(code)].ball;
}
