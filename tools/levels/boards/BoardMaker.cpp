#include "tools/levels/boards/BoardMaker.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "board/kinds/BubbleColor.h"
#include "tools/levels/boards/Furnishing.h"
#include "tools/levels/boards/Ropes.h"
#include "tools/levels/plan/KindSchedule.h"

namespace {

using Point = Sketch::Point;

constexpr int kMostTries = 500;
constexpr int kFewestPlainBubbles = 45;
// A stack may end this many lines off its stature.
constexpr int kLineSlack = 3;
constexpr int kStemLines = 1;
constexpr float kPictureFirstChance = 0.68f;
// A prime that no count of pictures is likely to share, to walk them in an order that looks random.
constexpr int kPictureStride = 101;

constexpr MotifUse kShapeUses[] = {MotifUse::Shape, MotifUse::Shape,  MotifUse::Shape,  MotifUse::Shape,
                                   MotifUse::Shape, MotifUse::Pocket, MotifUse::Barrier};

enum class Framing { None, Curtains, Pillars, Backdrop };
constexpr Framing kFramings[] = {Framing::None,    Framing::Curtains, Framing::Curtains, Framing::Pillars,
                                 Framing::Pillars, Framing::Pillars,  Framing::Backdrop};

bool Holds(const std::vector<int>& colors, int color) {
    return std::ranges::count(colors, color) > 0;
}

Sketch::Slot SlotOf(char symbol) {
    if (symbol == 'x') return Sketch::Slot::Wall;
    const bool isAccent = std::islower(symbol) && Drawing::ColorOf(symbol) >= 0;
    return symbol == '*' || isAccent ? Sketch::Slot::Special : Sketch::Slot::None;
}

const Feature& PlainWall() {
    return *std::ranges::find(KindSchedule::All(), Feature::Layout::Wall, &Feature::layout);
}

}  // namespace

LevelData BoardMaker::Make(const MotifBook& book, int levelNumber, int heft, std::uint64_t seed) {
    Random random(seed);
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        BoardMaker maker(book, levelNumber, heft, random);
        if (!maker.IsSound()) continue;
        std::ranges::sort(maker.palette);
        return {.levelNumber = levelNumber,
                .bubbles = maker.sketch.Bubbles(),
                .boardCondition = {.color = maker.palette}};
    }
    throw std::runtime_error(fmt::format("the motifs give no sound board for level {}", levelNumber));
}

BoardMaker::BoardMaker(const MotifBook& book, int levelNumber, int heft, Random& random)
    : book(book),
      levelNumber(levelNumber),
      stature(Progress::StatureOf(levelNumber, heft)),
      random(random),
      features(KindSchedule::Draw(levelNumber, random)) {
    ChoosePanels();
    ChoosePalette();
    StackPanels();
    for (const Panel& panel : panels) {
        if (panel.use == MotifUse::Picture)
            Frame(panel, PaintPicture(panel));
        else
            PaintShape(panel);
    }
    AddFeatures();
    HangOnRopes(sketch, palette, random);
}

// From the bottom, which the player sees first. Pictures and shapes take turns.
void BoardMaker::ChoosePanels() {
    bool isPicture = random.Chance(kPictureFirstChance);
    for (int lines = 0; lines < stature.lines - kLineSlack - 1; isPicture = !isPicture) {
        const MotifUse use = isPicture ? MotifUse::Picture : random.Pick(kShapeUses);
        panels.insert(panels.begin(), {use, &ChooseMotif(use)});
        lines += panels.front().motif->height + (isPicture ? kStemLines : 0);
    }
    const Drawing& top = *panels.front().motif;
    const auto topCells = std::ranges::count(top.marks, 0, &Drawing::Mark::line);
    if (panels.front().use == MotifUse::Picture || topCells < LevelGrid::kColumns)
        panels.insert(panels.begin(), {MotifUse::Canopy, &ChooseMotif(MotifUse::Canopy)});
}

// The picture that a level opens on goes by its number, so that neighbours never open on the same one.
const Drawing& BoardMaker::ChooseMotif(MotifUse use) {
    const std::vector<Drawing>& motifs = book.For(use);
    if (use == MotifUse::Picture && panels.empty())
        return motifs[levelNumber * kPictureStride % motifs.size()];
    const Drawing* motif = &random.Pick(motifs);
    const auto isTaken = [&] { return std::ranges::count(panels, motif, &Panel::motif) > 0; };
    for (std::size_t draw = 0; draw < motifs.size() && isTaken(); ++draw) motif = &random.Pick(motifs);
    return *motif;
}

// The lowest picture has the first say.
void BoardMaker::ChoosePalette() {
    std::vector<int> wishes(ColorCode::kColorCount);
    for (int color = 0; color < ColorCode::kColorCount; ++color) wishes[color] = color;
    random.Shuffle(wishes);
    for (const Panel& panel : panels) {
        const std::vector<int> own = panel.motif->Colors();
        wishes.insert(wishes.begin(), own.begin(), own.end());
    }
    for (const int color : wishes) {
        if (std::ssize(palette) < stature.colors && !Holds(palette, color)) palette.push_back(color);
    }
}

// A picture stands clear of its neighbours; shapes touch where their lines allow.
void BoardMaker::StackPanels() {
    int line = 0;
    for (Panel& panel : panels) {
        panel.band.top = line;
        if (panel.use == MotifUse::Picture) line += kStemLines;
        line += (line + panel.motif->parity) % 2;
        line += panel.motif->height;
        panel.band.bottom = line;
    }
}

void BoardMaker::PaintShape(const Panel& panel) {
    const int first = panel.band.bottom - panel.motif->height;
    const Coloring coloring(palette, stature.grain, (first + panel.band.bottom) / 2, random);
    for (const Drawing::Mark& mark : panel.motif->marks) {
        const Point cell{mark.x, first + mark.line};
        sketch.Put(cell, {.code = coloring.ColorAt(cell), .slot = SlotOf(mark.symbol)});
    }
    // A line left over above the motif is filled wherever it joins two things.
    for (const Point cell : Sketch::CellsOf({panel.band.top, first})) {
        const auto touches = [&](int line) {
            return std::ranges::any_of(Sketch::Around(cell),
                                       [&](Point next) { return next.y == line && sketch.Has(next); });
        };
        if (touches(cell.y - 1) && touches(cell.y + 1)) sketch.Put(cell, {coloring.ColorAt(cell)});
    }
}

// Answers the colours of the palette that the picture does not have.
std::vector<int> BoardMaker::PaintPicture(const Panel& panel) {
    const std::vector<int> own = panel.motif->Colors();
    std::vector<int> spare = palette;
    std::erase_if(spare, [&](int color) { return Holds(own, color); });
    random.Shuffle(spare);

    std::map<int, int> paint;
    for (const int color : own) {
        if (Holds(palette, color)) {
            paint[color] = color;
        } else if (spare.empty()) {
            paint[color] = palette.back();
        } else {
            paint[color] = spare.back();
            spare.pop_back();
        }
    }
    const int first = panel.band.bottom - panel.motif->height;
    for (const Drawing::Mark& mark : panel.motif->marks) {
        const auto color = paint.find(Drawing::ColorOf(mark.symbol));
        sketch.Put(
            {mark.x, first + mark.line},
            {.code = color == paint.end() ? palette.front() : color->second, .slot = SlotOf(mark.symbol)});
    }
    return spare;
}

// Curtains and pillars come down the walls and keep clear of the picture; a backdrop fills in behind it.
void BoardMaker::Frame(const Panel& panel, const std::vector<int>& spareColors) {
    Framing framing = random.Pick(kFramings);
    if (framing == Framing::Backdrop && spareColors.empty()) framing = Framing::Pillars;
    if (framing == Framing::None) return;

    const Sketch picture = sketch;
    const Coloring coloring(palette, stature.grain, panel.band.top, random);
    const int depth = random.Range(0, 3);
    for (const Point cell : Sketch::CellsOf(panel.band)) {
        if (sketch.Has(cell)) continue;
        const int line = cell.y - panel.band.top;
        if (framing == Framing::Backdrop) {
            sketch.Put(cell, {spareColors[line * spareColors.size() / (panel.band.bottom - panel.band.top)]});
            continue;
        }
        const int innermost = framing == Framing::Pillars ? 7 + depth / 2 : 5 + line - depth;
        const Sketch::Points around = Sketch::Around(cell);
        const bool isClear = std::ranges::none_of(
            around, [&](Point next) { return next.y >= panel.band.top && picture.Has(next); });
        const bool isHeld =
            std::ranges::any_of(around, [&](Point next) { return next.y < cell.y && sketch.Has(next); });
        if (isClear && isHeld && std::abs(Sketch::Offset(cell)) >= std::max(innermost, 5))
            sketch.Put(cell, {coloring.ColorAt(cell)});
    }
}

// The leading feature runs through the whole board, and the others take turns.
void BoardMaker::AddFeatures() {
    const auto wall = std::ranges::find(features, Feature::Layout::Wall, &Feature::layout);
    for (int index = 0; index < std::ssize(panels); ++index) {
        const Panel& panel = panels[panels.size() - 1 - index];
        if (panel.use == MotifUse::Canopy) continue;
        const bool needsWalls = panel.use == MotifUse::Pocket || panel.use == MotifUse::Barrier;
        if (needsWalls) Furnish(sketch, panel.band, wall == features.end() ? PlainWall() : **wall, random);

        for (int rank = 0; rank < std::ssize(features); ++rank) {
            const bool isDone = needsWalls && features[rank]->layout == Feature::Layout::Wall;
            if (!isDone && (rank == 0 || (rank + index) % 2 == 1))
                Furnish(sketch, panel.band, *features[rank], random);
        }
    }
}

bool BoardMaker::IsSound() const {
    const std::vector<BubbleData> bubbles = sketch.Bubbles();
    if (std::abs(bubbles.back().y + 1 - stature.lines) > kLineSlack) return false;
    if (std::ranges::count(bubbles, BubbleType::Normal, &BubbleData::t) < kFewestPlainBubbles) return false;

    const auto hasColor = [&](int color) {
        return std::ranges::any_of(bubbles, [&](const BubbleData& bubble) {
            return bubble.t == BubbleType::Normal && bubble.c == color;
        });
    };
    const bool showsLead =
        features.empty() ||
        std::ranges::find_first_of(bubbles, features.front()->kinds, {}, &BubbleData::t) != bubbles.end();
    return showsLead && std::ranges::all_of(palette, hasColor) && sketch.WalledIn().empty();
}
