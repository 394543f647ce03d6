#include "data/levels/LevelValidation.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

#include "data/levels/BigBlocks.h"
#include "data/levels/LevelData.h"
#include "data/levels/LevelGrid.h"

namespace {

using Fault = std::optional<std::string>;

constexpr int kColorCount = 6;
constexpr int kGroupCount = 4;
constexpr int kRandomColorCode = 99;

// The kind written in each cell.
using Cells = std::array<std::array<std::optional<BubbleType>, LevelGrid::kColumns>, LevelGrid::kLines>;

bool IsOnGrid(const BubbleData& bubble) {
    return LevelGrid::Contains(bubble.x, bubble.y);
}

bool IsDirection(const BubbleData& bubble) {
    return bubble.t == BubbleType::RotationFirecracker && (bubble.c == 120 || bubble.c == 180);
}

// Whether building the bubble may have to draw a colour other than the one it already has.
bool NeedsSecondColor(const BubbleData& bubble) {
    if (bubble.t == BubbleType::Duo || bubble.t == BubbleType::RandomBlocker) return true;
    if (bubble.t == BubbleType::Shining || bubble.t == BubbleType::RotationFirecracker) return false;
    if (bubble.c < 10 || bubble.c == kRandomColorCode) return false;
    const int tens = bubble.c / 10;
    const int ones = bubble.c % 10;
    const bool hasGroupColor = tens >= kColorCount || ones >= kColorCount;
    return tens == ones || hasGroupColor;
}

Fault At(const BubbleData& bubble, std::string_view fault) {
    return fmt::format("the bubble at ({}, {}) {}", bubble.x, bubble.y, fault);
}

Fault FindColorFault(const BoardCondition& rules) {
    if (rules.color.empty()) return "it has no colours";
    for (const int color : rules.color) {
        if (color < 0 || color >= kColorCount) return fmt::format("{} is not a colour", color);
    }
    return std::nullopt;
}

// A colour code as the editor's palette names it.
std::string ColorName(int code) {
    constexpr const char* kColorNames[kColorCount] = {"red", "green", "blue", "orange", "pink", "sky"};
    if (code < kColorCount) return kColorNames[code];
    if (code < kColorCount + kGroupCount) return fmt::format("colour group {}", code - kColorCount + 1);
    if (code == kRandomColorCode) return "the random colour";
    return "two colours";
}

// The shooter gives a first shot's code to the ball as it stands. Any code but one of the level's colours is
// a ball that the board, built from those colours, may have nothing to match.
Fault FindFirstShotFault(const BoardCondition& rules) {
    for (std::size_t shot = 0; shot < rules.startColor.size(); ++shot) {
        const int code = rules.startColor[shot];
        if (std::ranges::count(rules.color, code) > 0) continue;
        if (code < 0 || code > kRandomColorCode)
            return fmt::format("its first shot {} is {}, which is not a colour", shot + 1, code);
        return fmt::format("its first shot {} is {} ({}), which is not one of its colours", shot + 1,
                           ColorName(code), code);
    }
    return std::nullopt;
}

Fault FindBubbleFault(const BubbleData& bubble, bool hasTwoColors) {
    if (!IsOnGrid(bubble)) return At(bubble, "is off the grid");
    if (BubbleTypeName(bubble.t).empty()) {
        return At(bubble, fmt::format("has the unknown kind {}", static_cast<int>(bubble.t)));
    }
    if (bubble.c < 0 || (bubble.c > kRandomColorCode && !IsDirection(bubble))) {
        return At(bubble, fmt::format("has the invalid colour code {}", bubble.c));
    }
    if (!hasTwoColors && NeedsSecondColor(bubble)) return At(bubble, "needs a level of two colours or more");
    return std::nullopt;
}

// Each block takes its children out of `cells`, so that one which is shared or left over shows.
Fault FindBlockFault(const std::vector<BubbleData>& bubbles, Cells& cells) {
    for (const BubbleData& anchor : bubbles) {
        for (const BubbleData& child : ChildrenOf(anchor)) {
            if (!IsOnGrid(child) || cells[child.y][child.x] != BubbleType::Child) {
                return At(anchor,
                          fmt::format("is a big block without its child at ({}, {})", child.x, child.y));
            }
            cells[child.y][child.x].reset();
        }
    }
    for (const BubbleData& bubble : bubbles) {
        if (cells[bubble.y][bubble.x] == BubbleType::Child) return At(bubble, "is a child of no big block");
    }
    return std::nullopt;
}

// What the board needs to be built, a tutorial demo's too; a demo keeps no move limit.
Fault FindBoardFault(const LevelData& level) {
    if (!level.HasBoard()) return "it has no bubbles";
    if (Fault fault = FindColorFault(level.boardCondition)) return fault;

    const std::vector<int>& colors = level.boardCondition.color;
    const bool hasTwoColors = std::set(colors.begin(), colors.end()).size() >= 2;
    Cells cells{};
    for (const BubbleData& bubble : level.bubbles) {
        if (Fault fault = FindBubbleFault(bubble, hasTwoColors)) return fault;
        std::optional<BubbleType>& cell = cells[bubble.y][bubble.x];
        if (cell) return At(bubble, "shares its cell with another");
        cell = bubble.t;
    }
    return FindBlockFault(level.bubbles, cells);
}

}  // namespace

// Without moves the shooter never comes and the level never ends.
std::optional<std::string> FindRulesFault(const BoardCondition& rules) {
    if (rules.moveCount <= 0) return fmt::format("it has {} moves", rules.moveCount);
    return FindFirstShotFault(rules);
}

std::optional<std::string> FindLevelFault(const LevelData& level) {
    if (Fault fault = FindBoardFault(level)) return fault;
    return FindRulesFault(level.boardCondition);
}

// A Duo is drawn as two random colours of the level, whatever its code. A bubble of two given colours is a
// plain one whose code holds both.
std::optional<std::string> FindMisleadingCode(const LevelData& level) {
    for (const BubbleData& bubble : level.bubbles) {
        if (bubble.t != BubbleType::Duo || bubble.c == kRandomColorCode) continue;
        std::string fault = fmt::format(
            "is a Duo, which takes two random colours of the level whatever its code: give it the code {}, "
            "not {}",
            kRandomColorCode, bubble.c);
        const int tens = bubble.c / 10;
        const int ones = bubble.c % 10;
        if (bubble.c >= 10 && tens != ones && tens < kColorCount && ones < kColorCount)
            fault += fmt::format("; a bubble of {} and {} is a plain one of code {}",
                                 ColorName(std::min(tens, ones)), ColorName(std::max(tens, ones)),
                                 std::max(tens, ones) * 10 + std::min(tens, ones));
        return At(bubble, fault);
    }
    return std::nullopt;
}

std::optional<std::string> FindDemoFault(LevelData level) {
    std::vector<int>& colors = level.boardCondition.color;
    colors.resize(kColorCount);
    std::iota(colors.begin(), colors.end(), 0);
    if (Fault fault = FindBoardFault(level)) return fault;
    return FindFirstShotFault(level.boardCondition);
}
