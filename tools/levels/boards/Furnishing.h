#pragma once

#include "tools/levels/boards/MotifBook.h"
#include "tools/levels/boards/Sketch.h"

class Random;
struct Feature;

// Works a feature into one motif of a coloured board, symmetrically and along the motif's own lines. Only
// plain bubbles are replaced, and none in the top two lines, where nothing can be got round.
void Furnish(Sketch& sketch, Sketch::Band band, MotifUse use, const Feature& feature, Random& random);
