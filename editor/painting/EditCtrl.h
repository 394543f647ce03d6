#pragma once

#include <array>
#include <optional>
#include <vector>

#include "editor/painting/PaintGrid.h"
#include "engine/core/Object.h"

class Bubble;
class Camera;
class DefaultBoard;
struct LevelData;

// The painting board. It turns the designer's mouse and keys into changes of a PaintGrid, shows that grid
// with the game's own pieces, and pans and zooms. Its object stands where the middle of line 0 is at first.
class EditCtrl : public Component {
public:
    explicit EditCtrl(Camera& viewCamera);

    // An empty board, and plain red to paint with.
    void Init();
    // Throws for an entry that the grid has no place for, after showing all the others.
    void LevelLoad(const LevelData& level);
    std::vector<BubbleData> GetBubbles() const { return records.GetBubbles(); }
    // Gives every piece back to the pool.
    void Delete();
    void ScrollToTop() { Pan(-scroll); }

    // The parent of the pieces.
    Object& Board() const { return *board; }
    // In screen pixels.
    Vec2 CellToScreen(Brindle::Point cell) const;

    // The palette's choice.
    BubbleData currentBubble;
    // Off while the inspector has the mouse, or a field of it the keys.
    bool takesPointer = true;
    bool takesKeys = true;

private:
    void OnCreate() override;
    // Late, so that the inspector has had its say on this frame's input.
    void LateUpdate() override;

    void ReadPointer();
    void ReadArrows();
    void EditLines(Brindle::Point cell, bool inserts);
    Brush HeldBrush() const;
    void Pan(float distance);
    void Zoom(int steps);
    void ShowRecords();

    Handle<Camera> viewCamera;
    Handle<Object> board;
    Handle<DefaultBoard> brushMark;
    PaintGrid records;
    std::array<std::array<Lease<Bubble>, LevelGrid::kColumns>, LevelGrid::kLines> grid;
    // Where lines were last inserted or deleted in this press, which happens once for each cell.
    std::optional<Brindle::Point> prevPoint;
    float scroll = 0;
    int zoomOutSteps = 0;
};
