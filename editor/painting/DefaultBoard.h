#pragma once

#include <vector>

#include "engine/draw/Drawable.h"
#include "framework/Point.h"

// Discs on cells of the painting board: the empty places behind the pieces, or the brush's mark over them.
class DefaultBoard : public Visual {
public:
    void Draw(Painter& painter) override;

    std::vector<Brindle::Point> cells;
};
