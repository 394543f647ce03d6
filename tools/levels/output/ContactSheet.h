#pragma once

#include <span>
#include <string>

#include "tools/levels/output/Catalogue.h"

// Saves the starting boards side by side as a PNG file, drawn by the game itself, each under its number, move
// limit and class.
void SaveContactSheet(std::span<const Catalogue::Entry> entries, int columns, const std::string& path);
