/*
 * Runs the painting board once per frame: LateUpdate reads the pointer and the arrow keys, strokes
 * change the PaintGrid in `records`, and ShowRecords then makes the pieces match it. The records
 * are the truth and the pieces only follow, so a change to the records needs a ShowRecords after
 * it. OnCreate builds the board and the brush mark that the other methods rely on. Pan and Zoom
 * work together through `scroll` and the board's scale.
 */
#include "editor/painting/EditCtrl.h"

#include <fmt/core.h>

#include <utility>

#include "board/bubble/Bubble.h"
#include "board/grid/Coordinate.h"
#include "data/levels/LevelData.h"
#include "editor/Project.h"
#include "editor/painting/DefaultBoard.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "framework/pool/BRPool.h"

using Brindle::BRPool;
using Brindle::Point;

namespace {

constexpr float kPanPerFrame = 1;
constexpr float kPanPerNotch = 2 * Coordinate::sizeY;
constexpr float kZoomStep = 0.1f;
constexpr int kMostZoomOutSteps = 5;
// Panning stops while this many lines are still in view.
constexpr int kLinesKeptInView = 10;
// Used with both signs, which puts the brush mark and the empty places on opposite sides of the
// pieces.
constexpr float kLayerDepth = 5;
constexpr Color kEmptyCellColor{1, 1, 1, 0.07f};
constexpr Color kBrushMarkColor{1, 1, 1, 0.3f};

constexpr Key kLinesKey{'d'};
constexpr std::pair<Key, Brush> kBrushKeys[] = {{Key{'q'}, Brush::Line},
                                                {Key{'w'}, Brush::Ring},
                                                {Key{'e'}, Brush::RightUp},
                                                {Key{'r'}, Brush::RightDown}};

DefaultBoard& AddDiscs(Object& board, std::string name, float depth, Color color) {
    auto& discs = board.AddChild(std::move(name), {0, 0, depth}).Add<DefaultBoard>();
    discs.color = color;
    return discs;
}

}  // namespace

EditCtrl::EditCtrl(Camera& viewCamera) : viewCamera(viewCamera) {}

void EditCtrl::OnCreate() {
    board = Owner().AddChild("board");
    brushMark = AddDiscs(*board, "brushMark", -kLayerDepth, kBrushMarkColor);
    DefaultBoard& background = AddDiscs(*board, "DefaultBoard", kLayerDepth, kEmptyCellColor);
    // The line brush gives the whole line from any of its columns and leaves out cells off the
    // grid, so lines of different length need no special case.
    for (int line = 0; line < LevelGrid::kLines; ++line)
        std::ranges::copy(CellsOf(Brush::Line, {0, line}), std::back_inserter(background.cells));
}

void EditCtrl::Init() {
    Delete();
    currentBubble = {};
}

void EditCtrl::Delete() {
    records = {};
    ShowRecords();
}

void EditCtrl::LevelLoad(const LevelData& level) {
    const std::vector<BubbleData> leftOver = records.Load(level.bubbles);
    // Shown before the throw below, so that one bad entry does not hide the rest of the level.
    // Only the first entry left over is named.
    ShowRecords();
    if (leftOver.empty()) return;
    const BubbleData& entry = leftOver.front();
    // An entry without a fault of its own can only have been left over because its cell was taken.
    throw EditorError(fmt::format("the bubble at ({}, {}) {}, and is left out", entry.x, entry.y,
                                  FindLoadFault(entry).value_or("shares its cell")));
}

Vec2 EditCtrl::CellToScreen(Point cell) const {
    return viewCamera->WorldToScreen()(board->TransformPoint(Coordinate::PuzzleToWorld(cell)));
}

void EditCtrl::LateUpdate() {
    // Emptied on every frame, so the mark disappears as soon as the pointer belongs to something
    // else.
    brushMark->cells.clear();
    if (takesPointer) ReadPointer();
    if (takesKeys) ReadArrows();
}

void EditCtrl::ReadPointer() {
    const Input& input = Input::Get();
    // The wheel comes first, so that the cell below is worked out from where the board stands
    // after scrolling.
    Pan(-input.Wheel().y * kPanPerNotch);

    const Vec3 position = board->InverseTransformPoint(viewCamera->ScreenToWorldPoint(input.Pointer()));
    const Point cell = Coordinate::WorldToPuzzle(position);
    const bool editsLines = takesKeys && input.IsHeld(kLinesKey);
    const Brush brush = editsLines ? Brush::Line : HeldBrush();
    brushMark->cells = CellsOf(brush, cell);

    const bool isLeft = input.IsHeld(MouseButton::Left);
    const bool isHeld = isLeft || input.IsHeld(MouseButton::Right);
    // Forgotten on release, so that a new press on the same cell edits lines again.
    if (!isHeld || !editsLines) prevPoint.reset();
    if (!isHeld) return;

    if (editsLines)
        EditLines(cell, isLeft);
    else if (isLeft)
        records.SetBubbles(cell, currentBubble, brush);
    else
        records.DeleteBubbles(cell, currentBubble, brush);
    ShowRecords();
}

void EditCtrl::EditLines(Point cell, bool inserts) {
    if (std::exchange(prevPoint, cell) == cell) return;
    if (inserts)
        records.AddTwoLinesInGrid(cell.y);
    else
        records.DeleteTwoLinesInGrid(cell.y);
}

Brush EditCtrl::HeldBrush() const {
    for (const auto& [key, brush] : kBrushKeys)
        if (takesKeys && Input::Get().IsHeld(key)) return brush;
    return Brush::Cell;
}

void EditCtrl::ReadArrows() {
    const Input& input = Input::Get();
    if (input.IsHeld(Key::Down))
        Pan(kPanPerFrame);
    else if (input.IsHeld(Key::Up))
        Pan(-kPanPerFrame);
    else if (input.IsHeld(Key::Left))
        Zoom(1);
    else if (input.IsHeld(Key::Right))
        Zoom(-1);
}

void EditCtrl::Pan(float distance) {
    // A line takes less room on a board that is zoomed out, so the limit shrinks with the scale.
    const float farthest = (LevelGrid::kLines - kLinesKeptInView) * Coordinate::sizeY * board->Scale().y;
    scroll = std::clamp(scroll + distance, 0.0f, farthest);
    board->SetLocalPosition({0, scroll, 0});
}

// The line at the top of the view stays there.
void EditCtrl::Zoom(int steps) {
    const float before = board->Scale().y;
    zoomOutSteps = std::clamp(zoomOutSteps + steps, 0, kMostZoomOutSteps);
    board->SetScale(1 - kZoomStep * static_cast<float>(zoomOutSteps));
    // The scroll distance grows and shrinks with the scale: at 20, going from scale 1 to 0.9 pans
    // by -2, to 18. This has to follow SetScale, because Pan takes its limit from the new scale.
    // The scale never falls below 0.5, so the division is sound.
    Pan(scroll * (board->Scale().y / before - 1));
}

void EditCtrl::ShowRecords() {
    for (int y = 0; y < LevelGrid::kLines; ++y) {
        for (int x = 0; x < LevelGrid::kColumns; ++x) {
            const std::optional<BubbleData> entry = records.At({x, y});
            Bubble* shown = grid[y][x].Get();
            // A piece that already matches is left alone, so a stroke replaces only the pieces of
            // cells that changed.
            if (shown && shown->bubbleInfo == entry) continue;
            BRPool::Abandon(shown);
            if (!entry) continue;

            Bubble& piece = Bubble::Take(*board);
            piece.Owner().SetLocalPosition(Coordinate::PuzzleToWorld({x, y}));
            piece.Owner().SetScale(Coordinate::sizeX);
            piece.SetData(*entry, BubbleState::Stay, true);
            grid[y][x] = piece;
        }
    }
}
