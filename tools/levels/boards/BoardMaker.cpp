/*
 * Draws a board at random from ready-made motifs and throws it away unless it passes a list of
 * checks. One BoardMaker is one attempt: its constructor picks a stack of panels, then a palette,
 * gives each panel its band of lines, paints them, and adds frames, features and ropes to a shared
 * sketch. Later steps read what earlier ones left in the panels, palette and sketch, so their
 * order matters. Make repeats attempts with one random stream, so a seed leads to the same board
 * again.
 */
#include "tools/levels/boards/BoardMaker.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <stdexcept>

#include "board/kinds/BubbleColor.h"
#include "tools/levels/boards/Furnishing.h"
#include "tools/levels/boards/Ropes.h"
#include "tools/levels/plan/KindSchedule.h"

namespace {

using Point = Sketch::Point;

constexpr int kMostTries = 500;
constexpr int kFewestPlainBubbles = 45;
// A stack may end this many lines off its stature, and further off when none comes so near.
constexpr int kLineSlack = 3;
// The slack grows by one line after every 50 failed attempts: 3 for attempts 0 to 49, 4 up to 99,
// and 12 for the last fifty.
constexpr int kTriesPerLine = 50;
constexpr int kStemLines = 1;
constexpr float kPictureFirstChance = 0.55f;
constexpr float kRecolorChance = 0.15f;
constexpr int kPicturesPerLevel = 3;

// Repeats are weights: five draws in seven give a plain shape, and a pocket and a barrier get one
// each.
constexpr MotifUse kShapeUses[] = {MotifUse::Shape, MotifUse::Shape,  MotifUse::Shape,  MotifUse::Shape,
                                   MotifUse::Shape, MotifUse::Pocket, MotifUse::Barrier};

enum class Framing { None, Curtains, Pillars, Backdrop };
// Weighted in the same way, with curtains and pillars twice as likely as either of the others.
constexpr Framing kFramings[] = {Framing::None,    Framing::Curtains, Framing::Curtains,
                                 Framing::Pillars, Framing::Pillars,  Framing::Backdrop};
// Both are distances from the centre. A curtain begins at 5 and draws back by one with each line,
// so it narrows downwards, while a pillar stays at 7.
constexpr int kCurtainInnermost = 5;
constexpr int kPillarInnermost = 7;
constexpr int kFrameColors = 3;
// A colour that the picture has more cells of would swallow it.
constexpr int kBackdropMostShared = 3;

bool Holds(const std::vector<int>& colors, int color) {
    return std::ranges::count(colors, color) > 0;
}

// The wall sign is tested first, as it is a small letter too. Otherwise a star or the small letter
// of a colour marks a place for something special.
Sketch::Slot SlotOf(char symbol) {
    if (symbol == 'x') return Sketch::Slot::Wall;
    const bool isAccent = std::islower(symbol) && Drawing::ColorOf(symbol) >= 0;
    return symbol == '*' || isAccent ? Sketch::Slot::Special : Sketch::Slot::None;
}

// The schedule must hold a feature with the wall layout, as the result of the search is used
// unchecked.
const Feature& PlainWall() {
    return *std::ranges::find(KindSchedule::All(), Feature::Layout::Wall, &Feature::layout);
}

}  // namespace

LevelData BoardMaker::Make(const MotifBook& book, int levelNumber, int heft, std::uint64_t seed) {
    Random random(seed);
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        BoardMaker maker(book, levelNumber, heft, random);
        if (!maker.IsSound(kLineSlack + attempt / kTriesPerLine)) continue;
        // Sorted only now, because the painting reads the order of the palette, taking its front
        // and back as fallback colours.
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
    // The palette comes from the colours of the chosen motifs, so the panels are settled first.
    // Stacking must precede painting, which places each motif by the bottom of its band.
    ChoosePanels();
    ChoosePalette();
    StackPanels();
    for (const Panel& panel : panels)
        panel.use == MotifUse::Picture ? PaintPicture(panel) : PaintShape(panel);
    // Where chains hold the motifs up, they are left to float.
    if (std::ranges::count(features, Feature::Layout::Chain, &Feature::layout) == 0) {
        HangOnRopes(sketch, palette, random);
        for (const Panel& panel : panels) {
            if (panel.use == MotifUse::Picture) Frame(panel);
        }
    }
    AddFeatures();
    // Runs with or without chains, and after the features, as furnishing works on the same sketch.
    HangOnRopes(sketch, palette, random);
}

// From the bottom, which the player sees first. Pictures and shapes take turns.
void BoardMaker::ChoosePanels() {
    // No walls distract from a kind on its first level.
    const bool isDebut = !features.empty() && features.front()->firstLevel == levelNumber;
    bool isPicture = random.Chance(kPictureFirstChance);
    // Adds up heights with a line between panels and stops within four lines of the stature: for
    // 30 lines, once 26 are reached. The rest is left for a canopy and for lines lost to parity,
    // and IsSound judges the true height.
    for (int lines = 0; lines < stature.lines - kLineSlack - 1; isPicture = !isPicture) {
        const MotifUse shapeUse = isDebut ? MotifUse::Shape : random.Pick(kShapeUses);
        const MotifUse use = isPicture ? MotifUse::Picture : shapeUse;
        // Each new panel goes in front, so the list runs from top to bottom although it is chosen
        // from the bottom. It points at a motif inside the book, which must outlive the maker.
        panels.insert(panels.begin(), {use, &ChooseMotif(use)});
        lines += panels.front().motif->height + kStemLines;
    }
    // There must be a panel by now, which holds as long as the stature has more than four lines. A
    // canopy goes on top of a picture, or of a motif whose first line has fewer marks than the
    // grid has columns.
    const Drawing& top = *panels.front().motif;
    const auto topCells = std::ranges::count(top.marks, 0, &Drawing::Mark::line);
    if (panels.front().use == MotifUse::Picture || topCells < LevelGrid::kColumns)
        panels.insert(panels.begin(), {MotifUse::Canopy, &ChooseMotif(MotifUse::Canopy)});
}

// Each level is dealt its pictures from a deck that it shares with its neighbours, so none comes back soon.
const Drawing& BoardMaker::DealPicture() const {
    const std::vector<Drawing>& pictures = book.For(MotifUse::Picture);
    std::vector<int> deck(pictures.size());
    std::iota(deck.begin(), deck.end(), 0);
    // With 40 pictures a deck serves 13 levels, so 26 to 38 share one. Level 30 is the fifth of
    // them and takes cards 12, 13 and 14. The shuffle depends on the level number alone, so
    // further attempts are dealt from the same deck. A fourth picture runs into the next level's
    // cards, and the remainder wraps round at the end.
    const int levelsPerDeck = std::max(1, static_cast<int>(deck.size()) / kPicturesPerLevel);
    Random(levelNumber / levelsPerDeck).Shuffle(deck);
    const auto dealt = std::ranges::count(panels, MotifUse::Picture, &Panel::use);
    return pictures[deck[(levelNumber % levelsPerDeck * kPicturesPerLevel + dealt) % deck.size()]];
}

const Drawing& BoardMaker::ChooseMotif(MotifUse use) {
    if (use == MotifUse::Picture) return DealPicture();
    const std::vector<Drawing>& motifs = book.For(use);
    const Drawing* motif = &random.Pick(motifs);
    const auto isTaken = [&] { return std::ranges::count(panels, motif, &Panel::motif) > 0; };
    // Gives up after as many redraws as there are motifs and accepts a repeat, so a book with few
    // motifs cannot hang it.
    for (std::size_t draw = 0; draw < motifs.size() && isTaken(); ++draw) motif = &random.Pick(motifs);
    return *motif;
}

// The lowest picture has the first say.
void BoardMaker::ChoosePalette() {
    std::vector<int> wishes(ColorCode::kColorCount);
    for (int color = 0; color < ColorCode::kColorCount; ++color) wishes[color] = color;
    random.Shuffle(wishes);
    // Each panel puts its colours before those already there, so the last one, at the bottom, ends
    // up first. A panel skipped by chance may find its colours missing and be painted in others.
    for (const Panel& panel : panels) {
        if (random.Chance(kRecolorChance)) continue;
        const std::vector<int> own = panel.motif->Colors();
        wishes.insert(wishes.begin(), own.begin(), own.end());
    }
    // Wishes of 3, 1, 3, 0, 2 with room for three colours give 3, 1, 0. All colours are in the
    // list, so the palette fills up even when the motifs have few.
    for (const int color : wishes) {
        if (std::ssize(palette) < stature.colors && !Holds(palette, color)) palette.push_back(color);
    }
}

// A picture stands clear of its neighbours; shapes touch where their lines allow.
void BoardMaker::StackPanels() {
    int line = 0;
    bool followsPicture = false;
    for (Panel& panel : panels) {
        const bool isPicture = panel.use == MotifUse::Picture;
        panel.band.top = line;
        if (isPicture || followsPicture) line += kStemLines;
        if (followsPicture) panel.band.top = line + (line + panel.motif->parity) % 2;
        followsPicture = isPicture;
        line += (line + panel.motif->parity) % 2;
        line += panel.motif->height;
        panel.band.bottom = line;
    }
}

void BoardMaker::PaintShape(const Panel& panel) {
    // The motif sits at the bottom of its band, with any spare lines above it.
    const int first = panel.band.bottom - panel.motif->height;
    const Coloring coloring(palette, stature.grain, (first + panel.band.bottom) / 2, random);
    for (const Drawing::Mark& mark : panel.motif->marks) {
        const Point cell{mark.x, first + mark.line};
        sketch.Put(cell, {.code = coloring.ColorAt(cell), .slot = SlotOf(mark.symbol)});
    }
    // A line left over above the motif is filled wherever it joins two things.
    for (const Point cell : Sketch::CellsOf({panel.band.top, first})) {
        // Panels are painted from the top down, so both the one above and this motif are in the
        // sketch by now.
        const auto touches = [&](int line) {
            return std::ranges::any_of(Sketch::Around(cell),
                                       [&](Point next) { return next.y == line && sketch.Has(next); });
        };
        if (touches(cell.y - 1) && touches(cell.y + 1)) sketch.Put(cell, {coloring.ColorAt(cell)});
    }
    Despeckle(panel.band);
}

// A pattern that an edge cuts through leaves specks, which look like noise. Each takes a neighbour's colour.
void BoardMaker::Despeckle(Sketch::Band band) {
    // Colours are judged on a copy, so that one recoloured speck does not change the verdict on
    // the next.
    const Sketch before = sketch;
    const auto neighbors = [&](Point cell) {
        Sketch::Points around = Sketch::Around(cell);
        std::erase_if(around, [&](Point next) { return next.y < band.top || !before.Has(next); });
        return around;
    };
    const auto hasCompany = [&](Point cell) {
        return std::ranges::any_of(neighbors(cell),
                                   [&](Point next) { return before[next].code == before[cell].code; });
    };
    for (const Point cell : before.Filled(band)) {
        const Sketch::Points around = neighbors(cell);
        // A cell with all its neighbours filled is left as it is, so only specks beside a gap or
        // at the rim change.
        if (hasCompany(cell) || around.size() == Sketch::kNeighbors) continue;
        // The neighbour must have company of its own, or a speck would just take on the colour of
        // another speck.
        const auto host = std::ranges::find_if(around, hasCompany);
        if (host != around.end()) sketch.Put(cell, {.code = before[*host].code, .slot = before[cell].slot});
    }
}

void BoardMaker::PaintPicture(const Panel& panel) {
    const std::vector<int> own = panel.motif->Colors();
    std::vector<int> spare = palette;
    std::erase_if(spare, [&](int color) { return Holds(own, color); });
    random.Shuffle(spare);

    // Maps the picture's colours to the palette's. One that the palette has stays. Any other takes
    // a palette colour that the picture does not use, so that its parts remain distinct, and only
    // when those run out do parts share the last one. With palette 0, 1, 2 and a picture in 1 and
    // 4, 1 stays and 4 becomes 0 or 2.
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
        // Signs that stand for no colour are not in the map and get the first of the palette.
        const auto color = paint.find(Drawing::ColorOf(mark.symbol));
        sketch.Put(
            {mark.x, first + mark.line},
            {.code = color == paint.end() ? palette.front() : color->second, .slot = SlotOf(mark.symbol)});
    }
}

// Curtains and pillars come down the walls and keep clear of the picture; a backdrop fills in behind it. All
// are in plain bands, of the colours that the picture has least of, so that it stands out.
void BoardMaker::Frame(const Panel& panel) {
    // A copy from before the frame, so that the frame's own cells do not count as the picture and
    // block its next line.
    const Sketch picture = sketch;
    const Sketch::Points cells = picture.Filled(panel.band);
    const auto share = [&](int color) {
        return std::ranges::count(cells, color, [&](Point cell) { return picture[cell].code; });
    };
    std::vector<int> colors = palette;
    random.Shuffle(colors);
    // The sort is stable after a shuffle, so colours with equal shares come in random order. The
    // first three are used by index below, so the palette needs at least that many.
    std::ranges::stable_sort(colors, {}, share);

    const Framing framing = random.Pick(kFramings);
    // When even the rarest colour is too common for a backdrop, the next branch takes over and
    // draws pillars.
    if (framing == Framing::Backdrop && share(colors[0]) <= kBackdropMostShared) {
        const bool hasHorizon = share(colors[1]) <= kBackdropMostShared;
        for (const Point cell : Sketch::CellsOf(panel.band)) {
            const bool isBelow = hasHorizon && 2 * cell.y >= panel.band.top + panel.band.bottom;
            if (!sketch.Has(cell)) sketch.Put(cell, {colors[isBelow]});
        }
    } else if (framing != Framing::None) {
        const int bandLines = stature.grain == Coloring::Grain::Coarse ? 3 : 2;
        for (int y = panel.band.top; y < panel.band.bottom; ++y) {
            const int line = y - panel.band.top;
            const int innermost = framing == Framing::Curtains ? kCurtainInnermost + line : kPillarInnermost;
            if (!ExtendFrame(picture, panel.band, y, innermost, colors[line / bandLines % kFrameColors]))
                break;
        }
    }
}

// Adds a line down both walls, as far in as `innermost` half cells from the centre. False when there is no
// room.
bool BoardMaker::ExtendFrame(const Sketch& picture, Sketch::Band band, int line, int innermost, int color) {
    Sketch::Points cells = Sketch::CellsOf({line, line + 1});
    // Free means empty and without a picture cell beside it. Neighbours outside the band are
    // ignored, so the panels above and below do not push the frame away.
    const auto isFree = [&](Point cell) {
        return !picture.Has(cell) && std::ranges::none_of(Sketch::Around(cell), [&](Point next) {
            return next.y >= band.top && next.y < band.bottom && picture.Has(next);
        });
    };
    std::erase_if(cells, [&](Point cell) {
        // A cell is dropped if its mirror image is not free either, which keeps both walls alike.
        return std::abs(Sketch::Offset(cell)) < innermost || !isFree(cell) || !isFree(Sketch::Mirror(cell));
    });
    // Looks at the sketch with the frame so far, so each line can hang on the one before. With no
    // cells left nothing is held, and the frame ends here.
    const bool isHeld = std::ranges::any_of(cells, [&](Point cell) { return sketch.FilledAround(cell) > 0; });
    if (!isHeld) return false;
    for (const Point cell : cells) sketch.Put(cell, {color});
    return true;
}

// The leading feature runs through the whole board, as do those that quests count. The others take turns.
void BoardMaker::AddFeatures() {
    const auto wall = std::ranges::find(features, Feature::Layout::Wall, &Feature::layout);
    for (int index = 0; index < std::ssize(panels); ++index) {
        const Panel& panel = panels[panels.size() - 1 - index];
        if (panel.use == MotifUse::Canopy) continue;
        // These two get walls even when the level has no wall feature, in which case the plain
        // wall stands in.
        const bool needsWalls = panel.use == MotifUse::Pocket || panel.use == MotifUse::Barrier;
        if (needsWalls)
            Furnish(sketch, panel.band, panel.use, wall == features.end() ? PlainWall() : **wall, random);

        for (int rank = 0; rank < std::ssize(features); ++rank) {
            // The wall feature has just been used on this panel and is not applied twice.
            const bool isDone = needsWalls && features.begin() + rank == wall;
            // Counting panels from the bottom as 0, the feature of rank 1 comes on 0, 2, 4 and
            // that of rank 2 on 1, 3, 5.
            const bool isDue = rank == 0 || features[rank]->isQuest || (rank + index) % 2 == 1;
            if (isDue && !isDone) Furnish(sketch, panel.band, panel.use, *features[rank], random);
        }
    }
}

// The cheap tests on height and number come first. The height is read from the last bubble, which
// relies on Sketch::Bubbles giving at least one and ending with the lowest line.
bool BoardMaker::IsSound(int lineSlack) const {
    const std::vector<BubbleData> bubbles = sketch.Bubbles();
    if (std::abs(bubbles.back().y + 1 - stature.lines) > lineSlack) return false;
    if (std::ranges::count(bubbles, BubbleType::Normal, &BubbleData::t) < kFewestPlainBubbles) return false;

    // A stem to cut, a pocket to bank into or a barrier to get round.
    const auto hasIdea = [](const Panel& panel) {
        return panel.use != MotifUse::Shape && panel.use != MotifUse::Canopy;
    };
    if (std::ranges::none_of(panels, hasIdea)) return false;

    // A colour counts only on a normal bubble, so one seen solely on special kinds fails the
    // board.
    const auto hasColor = [&](int color) {
        return std::ranges::any_of(bubbles, [&](const BubbleData& bubble) {
            return bubble.t == BubbleType::Normal && bubble.c == color;
        });
    };
    // A feature fails the board if none of its kinds made it into the sketch, so a level does not
    // lack what its schedule drew.
    const auto shows = [&](const Feature* feature) {
        return std::ranges::find_first_of(bubbles, feature->kinds, {}, &BubbleData::t) != bubbles.end();
    };
    return std::ranges::all_of(features, shows) && std::ranges::all_of(palette, hasColor) &&
           sketch.WalledIn().empty();
}
