/*
 * Keeps one table row for each one-shot effect and plays effects over bubbles from the pool.
 * Registration turns the rows into templates; when an item is created, its row's function fills it
 * with particles and the uncoloured systems are remembered. Showing then takes an item by the
 * row's name, places it, tints the remembered systems and starts the timer that ends it. The
 * enum's order and the table's order have to stay the same, since rows are found by number.
 */
#include "board/effects/BubbleEffect.h"

#include "board/bubble/Bubble.h"
#include "board/effects/EffectLooks.h"
#include "board/grid/GridLayout.h"
#include "data/levels/BigBlocks.h"
#include "engine/core/Resources.h"
#include "engine/draw/ParticleSystem.h"
#include "framework/pool/BRPool.h"

namespace {

using enum PassingItem::Ending;

enum class Place {
    Over,        // Beside the bubble under its parent, at its place.
    AcrossLine,  // The same, but on the board's centre line and as wide as the board.
    Inside,      // A child of the bubble, so that it moves with it.
};

struct EffectRow {
    // Has to equal the row's index in the table.
    Effect effect;
    // Serves twice: as the pool's key in Show, and after "Prefabs/" as the template's path.
    std::string_view name;
    void (*build)(Object&);
    // Taken off the local z, where less is nearer to the viewer.
    float nearer;
    float lifetime;
    PassingItem::Ending ending;
    Place place = Place::Over;
};

// EFFECT(SunPang) becomes Effect::SunPang, "SunPang", EffectLooks::SunPang, so a row cannot pair
// one effect with another's name or look.
#define EFFECT(name) Effect::name, #name, EffectLooks::name

// clang-format off
constexpr EffectRow kEffects[] = {
    //                          nearer  lifetime
    {EFFECT(BurningBig),            20,  2,      Destroyed},
    {EFFECT(BurningSmall),          20,  2,      Destroyed},
    {EFFECT(ChainCracker),           5,  1.2f,   GivenBack},
    {EFFECT(CloudCracker),           5,  1,      Destroyed},
    {EFFECT(DropAnimation),          0,  1,      GivenBack},
    {EFFECT(HoneyCrash),             5,  1,      Destroyed},
    {EFFECT(IceCracker),             5,  2,      Destroyed},
    {EFFECT(InkCrash),               5,  1,      Destroyed},
    {EFFECT(IronCrash),              5,  1.2f,   GivenBack},
    {EFFECT(LineBurster),           20,  2,      Destroyed, Place::AcrossLine},
    {EFFECT(LockCrash),              5,  1.2f,   GivenBack},
    {EFFECT(MatchAnimation),         1,  1,      GivenBack},
    {EFFECT(MetalCrash),             5,  1.2f,   GivenBack},
    {EFFECT(OctopusballoonPiece),    5,  1.2f,   GivenBack},
    {EFFECT(PaintMatchEffect),       1,  2,      Destroyed},
    {EFFECT(RainbowMatchAnimation),  1,  1,      GivenBack},
    {EFFECT(ShurikenCrash),          5,  1.2f,   GivenBack},
    {EFFECT(SpaceDustCrash),         5,  1,      Destroyed},
    {EFFECT(SpikeCrash),             5,  1.2f,   GivenBack},
    {EFFECT(SpinnerCrash),           5,  1.2f,   Destroyed},
    {EFFECT(StoneCrash),             5,  1.2f,   Destroyed},
    {EFFECT(SunPang),               20,  1,      Destroyed},
    {EFFECT(WhiteBubbleFill),        5,  0.75f,  Destroyed, Place::Inside},
    {EFFECT(Whitehole2Crash),        5,  1.2f,   GivenBack},
    {EFFECT(WhiteholeCrash),         5,  1.2f,   GivenBack},
};
// clang-format on

#undef EFFECT

// The count is taken from WhiteholeCrash, so this check has to change if another enumerator
// becomes the last.
static_assert(std::ranges::is_sorted(kEffects, {}, &EffectRow::effect) &&
                  std::size(kEffects) == static_cast<std::size_t>(Effect::WhiteholeCrash) + 1,
              "Rows are found by the effect's number");

const EffectRow& RowOf(Effect effect) {
    return kEffects[static_cast<std::size_t>(effect)];
}

constexpr Color kPopColors[ColorCode::kColorCount] = {
    Color::Hex(0xde291b), Color::Hex(0x5ad319), Color::Hex(0x1140df),
    Color::Hex(0xf0c417), Color::Hex(0xdb32cb), Color::Hex(0x1ac5ea),
};

}  // namespace

Color PopColor(int code) {
    // A code whose ones give no colour from 0 to kColorCount - 1 pops white, and the array is not
    // read out of range.
    const int color = ColorCode::Ones(code);
    return color >= 0 && color < ColorCode::kColorCount ? kPopColors[color] : Color::White();
}

void BubbleEffect::RegisterTemplates() {
    for (const EffectRow& row : kEffects) {
        // The lambda keeps a reference to the row, which is sound because the table lives as long
        // as the program.
        Resources::AddTemplate("Prefabs/" + std::string(row.name),
                               [&row](Object& object) { object.Add<BubbleEffect>(row.effect); });
    }
}

void BubbleEffect::OnCreate() {
    RowOf(effect).build(Owner());
    for (ParticleSystem* system : Owner().GetAllBelow<ParticleSystem>(true)) {
        // An empty colour list marks a system that takes the tint, so the look has to be built
        // before this search.
        if (system->style.colors.empty()) tinted.emplace_back(system);
    }
}

BubbleEffect* BubbleEffect::Show(Effect effect, const Bubble& bubble, Color tint) {
    Object& piece = bubble.Owner();
    if (!IsWorthShowingAt(piece)) return nullptr;

    const EffectRow& row = RowOf(effect);
    const bool isInside = row.place == Place::Inside;
    // Beside the bubble, the effect outlives it; inside, it moves and goes with it.
    auto* shown = Brindle::BRPool::GetItem<BubbleEffect>(row.name, isInside ? &piece : piece.Parent());
    if (!shown) return nullptr;

    Vec3 position = isInside ? Vec3(0) : piece.LocalPosition();
    if (row.place == Place::AcrossLine) {
        position.x = 0;
        // The line's look is built to the length of kLevelLayout. On a board with 1.2 times that
        // half span, the scale is 1.2.
        shown->Owner().SetScale(bubble.Layout().HalfSpan() / kLevelLayout.HalfSpan());
    }
    shown->Owner().SetLocalPosition(position - Vec3(0, 0, row.nearer));
    // Set at every showing, because an item that was given back still has its last tint.
    for (ParticleSystem* system : shown->tinted) system->color = tint;
    shown->EndAfter(row.lifetime, row.ending);
    return shown;
}

void BubbleEffect::ShowOverCells(Effect effect, const Bubble& bubble) {
    // The first showing covers the bubble's own cell and decides for the rest: if it is not seen,
    // no child cell gets one.
    if (!Show(effect, bubble)) return;
    const GridLayout& layout = bubble.Layout();
    for (const BubbleData& child : ChildrenOf(bubble.bubbleInfo)) {
        Object& shown = Show(effect, bubble)->Owner();
        // The difference between two cells is a pure offset, so it also fits a bubble that is away
        // from its cell.
        const Vec3 toChild = layout.PuzzleToWorld({child.x, child.y}) - layout.PuzzleToWorld(bubble.Cell());
        shown.SetLocalPosition(shown.LocalPosition() + toChild);
    }
}
