#pragma once

#include "engine/core/Math.h"
#include "engine/draw/DrawList.h"

// How much the renderer fills: the area of every triangle of a picture within its clip, pixels that are drawn
// over counted again, in screens of `screenSize`. A software renderer spends about that much on each pixel,
// whether or not what it draws shows.
double ScreensCovered(const DrawList& picture, glm::ivec2 screenSize);
