#include "puzzle/aim/ShotTracer.h"

#include <algorithm>

using Brindle::Point;

namespace {

constexpr float kFlattestAim = 10;
constexpr float kPathStep = Coordinate::sizeY / 2;
constexpr float kDotStep = 2.0f / 3;
constexpr int kMostBounces = 20;
// On a board that has slid up by more lines than the first, a rocket's dots end the second above the screen.
constexpr float kScrolledLines = 2.5f;
constexpr float kRocketOvershootLines = 2;

}  // namespace

// A point that moves through the board in even steps and is thrown back by the walls.
class ShotTracer::Ray {
public:
    Ray(const BoardContext& board, Vec2 origin, Vec2 direction, float stepLength)
        : board(board),
          wall(board.grid.Layout().HalfSpan()),
          openBelow(-board.grid.Layout().sizeY * (board.grid.GetHighY() + 1)),
          position(board.grid.Owner().LocalToWorld().Inverse()(origin)),
          step(direction * stepLength) {}

    Vec2 Position() const { return position; }
    Vec2 Heading() const { return glm::normalize(step); }
    // Where the next step would end if there were no walls.
    Vec2 Ahead() const { return position + step; }
    bool MeetsWall() const { return std::abs(Ahead().x) > wall; }

    bool MeetsBubble() const {
        const Vec2 end = Ahead();
        if (end.y < openBelow) return false;
        if (board.rules.collidesByCell)
            return board.grid.Get(board.grid.Layout().WorldToPuzzle({(position + end) / 2.0f, 0})) != nullptr;
        return board.grid.IsCollidingOnBoard(position, end);
    }

    // A step that meets a wall ends there.
    void Advance() {
        if (!MeetsWall()) {
            position += step;
            return;
        }
        const float x = std::copysign(wall, step.x);
        position = {x, position.y + step.y * (x - position.x) / step.x};
        step.x = -step.x;
    }

private:
    const BoardContext& board;
    float wall;
    // Nothing can be hit below this height.
    float openBelow;
    Vec2 position;
    Vec2 step;
};

std::optional<Vec2> ShotTracer::AimDirection(Vec2 touch, Vec2 ball) {
    float angle = AngleOf(touch - ball);
    if (std::abs(angle) < kFlattestAim) angle = kFlattestAim;
    if (std::abs(angle) > 180 - kFlattestAim) angle = 180 - kFlattestAim;
    if (angle < 0) return std::nullopt;
    return DirectionOf(angle);
}

void ShotTracer::Trace(Vec2 origin, Vec2 direction, ShotPath& path) const {
    path.movePaths.clear();
    Ray ray(board, origin, direction, kPathStep);
    path.parkingStateInfo.destPoint = CellAt(ray.Position());
    int reflectCount = 0;
    while (ray.Position().y < -kPathStep) {
        const bool isBounce = ray.MeetsWall();
        const bool isBlocked = ray.MeetsBubble();
        ray.Advance();
        if (isBlocked || (isBounce && ++reflectCount > kMostBounces)) break;
        path.movePaths.push_back({ray.Position(), isBounce});
    }
    path.heading = ray.Heading();
    SettleLanding(path);
}

Point ShotTracer::Landing(Vec2 origin, Vec2 direction) const {
    Trace(origin, direction, scratch);
    return scratch.parkingStateInfo.destPoint;
}

void ShotTracer::SettleLanding(ShotPath& path) const {
    auto& steps = path.movePaths;
    Point& cell = path.parkingStateInfo.destPoint;
    while (!steps.empty() && board.grid.Get(CellAt(steps.back().position))) steps.pop_back();
    if (!steps.empty()) cell = CellAt(steps.back().position);
    // With no room anywhere on its way the ball still takes nobody's place.
    while (board.grid.Get(cell))
        cell = {std::min(cell.x, board.grid.Layout().WidthOfLine(cell.y + 1) - 1), cell.y + 1};
    path.parkingStateInfo.destPosition =
        Vec2(board.grid.Layout().PuzzleToWorld(cell)) + path.heading * kPathStep;
}

int ShotTracer::LayDots(Vec2 origin, Vec2 direction, bool isRocket, std::span<Vec2> dots) const {
    const float pitch = board.grid.Layout().sizeY;
    const float lift = board.grid.Owner().LocalPosition().y;
    const bool pierces = isRocket && board.rules.rocketDotsPierce;
    const float top = pierces && lift > kScrolledLines * pitch ? kRocketOvershootLines * pitch - lift : pitch;

    Ray ray(board, origin, direction, kDotStep);
    int count = 0;
    while (count < std::ssize(dots) && ray.Ahead().y <= top) {
        if ((isRocket && ray.MeetsWall()) || (!pierces && ray.MeetsBubble())) break;
        ray.Advance();
        dots[count++] = ray.Position();
    }
    // The last would lie on the bubble that stops the shot.
    return std::max(0, count - 1);
}

Point ShotTracer::CellAt(Vec2 position) const {
    const GridLayout& layout = board.grid.Layout();
    const Point cell = layout.WorldToPuzzle({position, 0});
    const int line = std::max(0, cell.y);
    return {std::clamp(cell.x, 0, layout.WidthOfLine(line) - 1), line};
}
