#pragma once

#include <vector>

class Random;
class Sketch;

// Hangs whatever floats on the shortest rope to something that is held. A rope has one colour, unlike what it
// touches if the palette allows, and so is a weak point: one shot cuts it.
void HangOnRopes(Sketch& sketch, std::vector<int> palette, Random& random);
