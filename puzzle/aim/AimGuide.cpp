/*
 * Draws the preview of the shot held in `board.shot`, which must be up to date before either show
 * method is called. `ShowDots` has the tracer fill `dotPlaces` and moves a fixed set of dot
 * objects there, switching them on and off as the line grows or shrinks. `ShowGuideArea` traces
 * the landing cell, works out which cells that type of ball would take, and puts a pooled marker
 * on each. `Hide` brings both counts back to zero.
 */
#include "puzzle/aim/AimGuide.h"

#include "engine/World.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/SpriteManager.h"
#include "framework/pool/BRPool.h"
#include "puzzle/aim/GuideArea.h"
#include "puzzle/rules/ColorSearch.h"
#include "puzzle/rules/MatchArea.h"

using Brindle::Point;

namespace {

// Added to the ball's depth in the world, whereas `kMarkerDepth` is an offset within the grid's
// own space.
constexpr float kDotDepth = -1;
constexpr float kMarkerDepth = -5;
// Where nobody looks, it only matters whether the line has a first dot.
constexpr int kUnseenDotCount = 2;

std::string_view DotSprite(const BubbleData& ball) {
    constexpr std::string_view kByColor[] = {"direction_red",    "direction_green", "direction_blue",
                                             "direction_orange", "direction_pink",  "direction_sky"};
    switch (ball.t) {
        case BubbleType::Firecracker: return "direction_firecracker";
        case BubbleType::Bomb: return "direction_bomb";
        case BubbleType::LineBurster: return "direction_lineburster";
        case BubbleType::Rainbow: return "direction_rainbow";
        default: break;
    }
    // The range is checked before the table is read. A colour outside it, or a type without dots
    // of its own, gets the plain sprite.
    const bool hasColor = ball.t == BubbleType::Normal && ball.c >= 0 && ball.c < std::ssize(kByColor);
    return hasColor ? kByColor[ball.c] : "direction";
}

}  // namespace

// There is one dot object for each entry of `dotPlaces`, so an index is good for both. All start
// inactive, in keeping with a `directionCount` of 0.
AimGuide::AimGuide(const BoardContext& board, Object& parent, int dotCount)
    : board(board), dotPlaces(World::HasPicture() ? dotCount : kUnseenDotCount) {
    Object& line = parent.AddChild("Directions");
    for (std::size_t i = 0; i < dotPlaces.size(); ++i) {
        directions.emplace_back(SpriteRenderer::Create(line, "direction"));
        directions.back()->Owner().SetActive(false);
    }
}

void AimGuide::ShowDots(Bubble& ball) {
    const bool isRocket = ball.bubbleInfo.t == BubbleType::Firecracker;
    // A shot straight up has an angle of 90 degrees and leaves the rocket unturned.
    if (isRocket) ball.Owner().SetRotation(AngleOf(board.shot.direction) - 90);
    SetDotCount(tracer.LayDots(board.shot.origin, board.shot.direction, isRocket, dotPlaces));

    const Sprite* sprite = Brindle::SpriteManager::GetSprite(DotSprite(ball.bubbleInfo));
    // The tracer lays the dots in the grid's space, while the dot objects are placed in the world.
    const Affine toWorld = board.grid.Owner().LocalToWorld();
    const float depth = ball.Owner().Position().z + kDotDepth;
    for (int i = 0; i < directionCount; ++i) {
        directions[i]->sprite = sprite;
        directions[i]->Owner().SetPosition({toWorld(dotPlaces[i]), depth});
    }
}

void AimGuide::ShowGuideArea(const Bubble& ball) {
    if (!World::HasPicture()) return;
    const Point landing = tracer.Landing(board.shot.origin, board.shot.direction);
    const std::vector<Point> cells = CellsTakenBy(ball.bubbleInfo.t, landing);
    // Must come before the loop, which takes for granted that there is a marker for every cell.
    SetMarkerCount(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        GuideArea& marker = *guideAreas[i];
        marker.Owner().SetLocalPosition(board.grid.Layout().PuzzleToWorld(cells[i]) +
                                        Vec3(0, 0, kMarkerDepth));
        marker.Owner().SetScale(Coordinate::sizeX);
        if (board.grid.Get(cells[i]))
            marker.ShowGuideArea();
        else
            marker.ShowGuideAreaEmpty();
    }
}

void AimGuide::Hide() {
    SetDotCount(0);
    SetMarkerCount(0);
}

void AimGuide::SetDotCount(int count) {
    // Touches only the dots whose visibility changes. Going from 5 to 3 switches off dots 3 and 4,
    // going from 3 to 5 switches them on, and an equal count does nothing.
    for (int i = std::min(count, directionCount); i < std::max(count, directionCount); ++i)
        directions[i]->Owner().SetActive(i < count);
    directionCount = count;
}

std::vector<Point> AimGuide::CellsTakenBy(BubbleType type, Point landing) const {
    std::vector<Point> cells;
    switch (type) {
        case BubbleType::Bomb: return Coordinate::GetNeighbor2Points(landing, MatchArea::kBombRings);
        case BubbleType::Rainbow: return RainbowCells(landing);
        case BubbleType::Firecracker: return MatchArea::GetFirecrackerArea(board);
        case BubbleType::LineBurster:
            // One more on the left, so that an odd line is marked from wall to wall.
            for (int x = board.rules.marksLandingCell ? 0 : -1; x < board.grid.Layout().width; ++x)
                cells.emplace_back(x, landing.y);
            break;
        default:
            // A plain ball takes no cells, so it gets a marker only under the rule that marks
            // where it lands.
            if (board.rules.marksLandingCell) cells.push_back(landing);
    }
    return cells;
}

std::vector<Point> AimGuide::RainbowCells(Point landing) const {
    std::vector<Point> cells;
    // Stones and white bubbles next to the landing cell are marked singly, while a coloured
    // neighbour brings in all that the colour search finds from it.
    for (Bubble* neighbor : board.grid.GetNeighborBubbles(landing)) {
        const BubbleType type = neighbor->bubbleInfo.t;
        if (type == BubbleType::Stone || type == BubbleType::White) cells.push_back(neighbor->Cell());
        if (!IsColorType(type)) continue;
        // Two neighbours may belong to the same group, which is then found twice; `AddOnce` keeps
        // a cell from getting two markers.
        for (const auto& member : ColorSearch::GetColorTypeStepMatchBubbles(board.grid, *neighbor, false))
            AddOnce(cells, member.bubble->Cell());
    }
    return cells;
}

void AimGuide::SetMarkerCount(std::size_t count) {
    // A lease goes null when its marker is gone. Those entries are dropped first, so that the size
    // counts live markers and `ShowGuideArea` can dereference each of them.
    std::erase(guideAreas, nullptr);
    for (; guideAreas.size() > count; guideAreas.pop_back())
        Brindle::BRPool::Abandon(guideAreas.back().Get());
    while (guideAreas.size() < count) guideAreas.emplace_back(GuideArea::Take(board.grid.Owner()));
}
