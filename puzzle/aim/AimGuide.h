#pragma once

#include <vector>

#include "puzzle/aim/ShotTracer.h"
#include "puzzle/rules/BoardContext.h"

class GuideArea;
class SpriteRenderer;

// Shows where `board.shot` would go: a dotted line, and markers on the cells that a booster would take.
class AimGuide {
public:
    // The dots go under `parent`, which has the board's scale; their number limits the line's length.
    AimGuide(const BoardContext& board, Object& parent, int dotCount);

    void ShowDots(Bubble& ball);
    // Costs a trace of the whole shot.
    void ShowGuideArea(const Bubble& ball);
    void Hide();
    bool IsShowing() const { return directionCount > 0; }

private:
    void SetDotCount(int count);
    std::vector<Brindle::Point> CellsTakenBy(BubbleType type, Brindle::Point landing) const;
    std::vector<Brindle::Point> RainbowCells(Brindle::Point landing) const;
    void SetMarkerCount(std::size_t count);

    const BoardContext& board;
    ShotTracer tracer{board};
    std::vector<Handle<SpriteRenderer>> directions;
    std::vector<Vec2> dotPlaces;
    int directionCount = 0;
    std::vector<Lease<GuideArea>> guideAreas;
};
