#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/levels/LevelData.h"

class Random;
struct Project;

// Makes a first draft of a board by stacking chunks: small hand-made boards, kept in six pattern sets.

// A choice of pattern sets. Each value's name lists its sets, with "_" between them.
// clang-format off
enum class GENERATOR_PACKAGE_NAME : int {
    ALL, ZETO, ZETOR, HEXA, QUAD, TRI, VER,
    ZETO_HEXA, ZETO_QUAD, ZETO_TRI, ZETO_VER,
    ZETO_HEXA_QUAD, ZETO_HEXA_TRI, ZETO_HEXA_VER, ZETO_QUAD_TRI, ZETO_QUAD_VER, ZETO_TRI_VER,
    HEXA_QUAD, HEXA_TRI, HEXA_VER, QUAD_TRI, QUAD_VER, TRI_VER,
    ZETOR_HEXA, ZETOR_QUAD, ZETOR_TRI, ZETOR_VER,
    ZETOR_HEXA_QUAD, ZETOR_HEXA_TRI, ZETOR_HEXA_VER, ZETOR_QUAD_TRI, ZETOR_QUAD_VER, ZETOR_TRI_VER,
};
// clang-format on

// The names of those values, in their order.
std::span<const char* const> GeneratorPackageNames();

// The chunks of the sets that such a name lists. Throws when a file is missing or malformed, or there are
// none.
std::vector<LevelData> ReadPatternSets(const Project& project, std::string_view patternName);

// A board of plain bubbles in random and group colours. `pattern` must not be empty.
LevelData GetPatternLevel(std::span<const LevelData> pattern, Random& random);
