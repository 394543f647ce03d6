/*
 * Remembers a page's input switch and copies it to the canvas if the page has one by then.
 */
#include "framework/pages/BRPageHandler.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"

namespace Brindle {

Camera* BRPageHandler::PageCamera() const {
    return camera;
}

Canvas* BRPageHandler::PageCanvas() const {
    return canvas;
}

void BRPageHandler::SetInputEnabled(bool value) {
    inputEnabled = value;
    if (canvas) canvas->inputEnabled = value;
}

}  // namespace Brindle
