#pragma once

#include "engine/draw/Painter.h"

// Stretches a sprite over `area` and keeps its border at `borderScale` units to the canvas unit. The border
// shrinks in proportion where the area is too small for it. Its opaque part hides what lies behind.
void DrawNineSliced(Painter& painter, const Sprite& sprite, const Rect& area, Color color,
                    float borderScale = 1, Blend blend = Blend::Normal);
