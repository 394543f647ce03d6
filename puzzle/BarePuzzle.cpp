/*
 * Builds a page with a camera and a controller and plays the host's part: whenever `onPuzzleReady`
 * comes, it waits out the settle time, frees the shooter and starts play.
 */
#include "puzzle/BarePuzzle.h"

#include "engine/draw/Camera.h"
#include "widgets/PageParts.h"

PuzzleCtrl& CreateBarePuzzle() {
    Object& page = Object::Create("BarePuzzle");
    Camera& camera = PageParts::AddCamera(page);
    auto& puzzle = page.AddChild("Puzzle").Add<PuzzleCtrl>();
    puzzle.stage.viewCamera = camera;
    puzzle.onPuzzleReady.Add([&puzzle] {
        puzzle.Invoke(PuzzleCtrl::kSettleTime, [&puzzle] {
            // `InitInfo` puts this back to `None` for every level, and `TakesInput` needs `Stay`.
            puzzle.shooterState = ShooterState::Stay;
            puzzle.GameStart();
        });
    });
    return puzzle;
}
