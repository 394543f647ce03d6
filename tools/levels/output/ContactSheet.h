#pragma once

#include <span>
#include <string>

#include "tools/levels/output/Catalogue.h"

// Saves the starting boards side by side as a PNG or JPEG file, drawn by the game itself, each under its
// number, move limit and class. Its longer side has `pixels`.
void SaveContactSheet(std::span<const Catalogue::Entry> entries, int columns, int pixels,
                      const std::string& path);
