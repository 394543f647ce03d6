/*
 * Replaces plain bubbles of one motif with a single kind, drawn once for each call from those the
 * feature offers. The layout decides which method looks for cells; the methods gather candidates
 * with Plain, and then Place, Pairs or PlaceBlock writes to the sketch. What has been written is
 * no longer plain, so later steps of the same call, and later features, leave it alone. When too
 * few cells suit, less is placed and nothing is reported.
 */
#include "tools/levels/boards/Furnishing.h"

#include <algorithm>

#include "board/kinds/BubbleColor.h"
#include "board/kinds/BubbleTraits.h"
#include "data/levels/BigBlocks.h"
#include "engine/core/Random.h"
#include "tools/levels/plan/KindSchedule.h"

namespace {

using Point = Sketch::Point;
using Points = Sketch::Points;

constexpr int kClearLines = 2;
constexpr int kScatterPeriod = 3;
constexpr std::size_t kSmallestCover = 6;
constexpr std::size_t kLargestCover = 22;
constexpr int kWholeStone = 1;
constexpr int kCrackedStone = 0;
constexpr int kCrustLines = 4;
constexpr int kRestingWhitehole = 2;

// One feature at work on one motif.
class Furnisher {
public:
    // The top is raised here as well, so that the middle and the phase of the patterns are
    // reckoned from lines that may be filled.
    Furnisher(Sketch& sketch, Sketch::Band band, BubbleType kind, Random& random)
        : sketch(sketch), band{std::max(band.top, kClearLines), band.bottom}, kind(kind), random(random) {}

    // A whole part of one colour, a ring, a line or the lower rim: whichever are of a good size.
    // Rings and lines would spoil a picture.
    void Cover(bool mayCutAcross) {
        std::vector<Points> parts;
        const Points plain = Plain();
        if (plain.empty()) return;
        // The colour is taken from a random cell, so common colours come up more often, and one
        // drawn twice has two chances in the final pick.
        for (int draw = 0; draw < 4; ++draw) {
            const int color = sketch[random.Pick(plain)].code;
            parts.push_back(Plain([&](Point cell) { return sketch[cell].code == color; }));
        }
        // The middle is rounded down to an even line, where column 5 of 11 lies on the centre
        // line: a middle of 7 becomes 6. The line below it is then odd and has at most ten cells.
        const Point centre{LevelGrid::kColumns / 2, ((band.top + band.bottom) / 2) & ~1};
        const int radius = random.Range(2, 4);
        if (mayCutAcross) {
            parts.push_back(Plain([&](Point cell) { return Sketch::Distance(cell, centre) == radius; }));
            parts.push_back(Plain([&](Point cell) { return cell.y == centre.y + 1; }));
        }
        // Whites on the rim would leave a shot nothing to match.
        if (IsColorType(kind)) parts.push_back(Plain([&](Point cell) { return IsOnLowerRim(cell); }));

        std::erase_if(parts, [](const Points& part) {
            return part.size() < kSmallestCover || part.size() > kLargestCover;
        });
        if (parts.empty()) return Scatter();
        Place(random.Pick(parts));
    }

    // Staggered pairs of lines, in which no two touch.
    void Scatter() {
        // Offsets count half cells, even on one line and odd on the next. Multiples of 3 are thus
        // 0 and 6 on the one, 3 and 9 on the other; neighbours in adjoining lines differ by 1, so
        // none touch. Two lines are then left out.
        const int phase = random.Range(0, 2);
        Place(Plain([&](Point cell) {
            const int line = cell.y - band.top + phase;
            return Sketch::Offset(cell) % kScatterPeriod == 0 && line % 4 < 2;
        }));
    }

    void Wall() {
        const Points walls = Plain([&](Point cell) { return sketch[cell].slot == Sketch::Slot::Wall; });
        Place(walls);
        // A motif without usable wall cells gets up to two pairs at its hanging tips instead.
        if (walls.empty()) Pairs(Plain([&](Point cell) { return IsTip(cell); }), 2);
        if (!IsStoneBubble(kind)) return;

        // Stones give way, so there can be more of them: a cracked crust, which a touch breaks.
        for (const Point cell :
             Plain([&](Point low) { return low.y >= band.bottom - kCrustLines && IsOnLowerRim(low); }))
            sketch.Put(cell, {kCrackedStone, kind});
    }

    // Goes from the best places to the poorest: marked cells, cells with every neighbour filled,
    // then any plain one. The next group is tried only if the last yielded no pair, be it empty or
    // too crowded.
    void Special() {
        Points marked = Plain([&](Point cell) { return sketch[cell].slot == Sketch::Slot::Special; });
        if (Pairs(marked, 1) > 0) return;
        if (Pairs(Plain([&](Point cell) { return sketch.FilledAround(cell) == Sketch::kNeighbors; }), 1) > 0)
            return;
        Pairs(Plain(), 1);
    }

    // The pairs beyond the first want at least four filled neighbours, and Pairs also keeps them
    // clear of what Special has just placed.
    void Chains() {
        Special();
        Pairs(Plain([&](Point cell) { return sketch.FilledAround(cell) >= Sketch::kNeighbors - 2; }), 2);
    }

    // One block on the centre line, or a mirrored pair.
    void Blocks() {
        Points anchors = Plain();
        random.Shuffle(anchors);
        for (const Point anchor : anchors) {
            const Points block = Footprint(anchor);
            // A block is its own mirror image, so only where its anchor lies can differ.
            const bool isWide = block[1].y == anchor.y && kind != BubbleType::Stone3x3;
            // The mirror swaps left and right, so a wide block's twin is anchored at the image of
            // its other cell: with the anchor in column 2 and the next cell in 3 of a line of 11,
            // the twin fills 7 and 8 and is anchored at 7.
            const Points twin = Footprint(Sketch::Mirror(isWide ? block[1] : anchor));
            const bool isCentred = twin == block;
            // Both blocks are tested before either is written, since the first would no longer
            // count as plain. If no anchor passes, the sketch stays as it was.
            if (!Fits(block) || !Fits(twin) || (!isCentred && Gap(block, twin) < 3)) continue;
            PlaceBlock(block);
            PlaceBlock(twin);
            return;
        }
    }

private:
    // Answers a list of its own, so callers may change the sketch while they walk through it.
    // Without a condition it holds every plain cell of the band.
    Points Plain(const std::function<bool(Point)>& wanted = nullptr) const {
        Points cells = sketch.Filled(band);
        std::erase_if(cells, [&](Point cell) { return !IsPlain(cell) || (wanted && !wanted(cell)); });
        return cells;
    }

    // The top lines are checked again because the cells of a block are not picked from the band
    // and could reach above it.
    bool IsPlain(Point cell) const { return cell.y >= kClearLines && sketch.Has(cell, BubbleType::Normal); }

    bool IsOnLowerRim(Point cell) const {
        return std::ranges::any_of(Sketch::Around(cell),
                                   [&](Point next) { return next.y > cell.y && !sketch.Has(next); });
    }

    bool IsTip(Point cell) const {
        return IsOnLowerRim(cell) && sketch.FilledAround(cell) <= Sketch::kNeighbors / 2;
    }

    // Kinds that have a colour keep the one already drawn in the cell, so this has to be asked
    // before the cell is overwritten.
    int CodeAt(Point cell) const {
        if (kind == BubbleType::Duo) return ColorCode::kRandom;
        if (kind == BubbleType::Whitehole2) return kRestingWhitehole;
        if (IsStoneBubble(kind)) return kWholeStone;
        return IsColorType(kind) ? sketch[cell].code : 0;
    }

    void Place(const Points& cells) {
        for (const Point cell : cells) {
            // The mirror image of a plain cell need not be plain, and a cell on the centre line
            // comes twice; this test passes over both.
            if (IsPlain(cell)) sketch.Put(cell, {CodeAt(cell), kind});
        }
    }

    // Fills up to `count` of `cells` and their mirror images, none near another of the kind. Answers how
    // many.
    int Pairs(Points cells, int count) {
        random.Shuffle(cells);
        int placed = 0;
        for (const Point cell : cells) {
            if (placed == count) break;
            // 0 means a cell on the centre line, placed once but counted as a pair. Columns 4 and
            // 5 in a line of ten are 1 apart and refused; columns 4 and 6 in a line of 11 are 2
            // apart, which only spinners may not be.
            const int toMirror = Sketch::Distance(cell, Sketch::Mirror(cell));
            // The whole width of the board is searched, beyond the band too, so bubbles of this
            // kind in the next motif also count.
            const bool isCrowded = std::ranges::any_of(
                sketch.Filled({cell.y - 2, cell.y + 3}),
                [&](Point other) { return sketch.Has(other, kind) && Sketch::Distance(cell, other) < 3; });
            if (isCrowded || toMirror == 1 || (toMirror == 2 && kind == BubbleType::Spinner)) continue;
            Place({cell, Sketch::Mirror(cell)});
            ++placed;
        }
        return placed;
    }

    // The anchor first.
    Points Footprint(Point anchor) const {
        Points cells{anchor};
        for (const BubbleData& child : ChildrenOf({anchor.x, anchor.y, 0, kind}))
            cells.emplace_back(child.x, child.y);
        return cells;
    }

    bool Fits(const Points& block) const {
        // A whole stone of this kind has more than six cells, so a shorter footprint is refused
        // even if all its cells are plain.
        const bool isCutByWall = kind == BubbleType::Stone3x3 && block.size() <= Sketch::kNeighbors;
        return !isCutByWall && std::ranges::all_of(block, [&](Point cell) { return IsPlain(cell); });
    }

    static int Gap(const Points& a, const Points& b) {
        int gap = LevelGrid::kColumns;
        for (const Point first : a) {
            for (const Point second : b) gap = std::min(gap, Sketch::Distance(first, second));
        }
        return gap;
    }

    void PlaceBlock(const Points& block) {
        for (const Point cell : block) sketch.Put(cell, {0, BubbleType::Child});
        // Written last, because the loop has made the anchor a child like the rest.
        sketch.Put(block.front(), {CodeAt(block.front()), kind});
    }

    Sketch& sketch;
    Sketch::Band band;
    BubbleType kind;
    Random& random;
};

}  // namespace

void Furnish(Sketch& sketch, Sketch::Band band, MotifUse use, const Feature& feature, Random& random) {
    Furnisher furnisher(sketch, band, random.Pick(feature.kinds), random);
    switch (feature.layout) {
        case Feature::Layout::Cover: return furnisher.Cover(use != MotifUse::Picture);
        case Feature::Layout::Scatter: return furnisher.Scatter();
        case Feature::Layout::Wall: return furnisher.Wall();
        case Feature::Layout::Special: return furnisher.Special();
        case Feature::Layout::Chain: return furnisher.Chains();
        case Feature::Layout::Block: return furnisher.Blocks();
    }
}
