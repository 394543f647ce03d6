#pragma once

#include <span>
#include <string_view>

#include "framework/Point.h"

enum class ArrowDirection { Up, Down, RightUp, RightDown, Left, Drag, None };

// The values of a tutorial's `popupType`.
namespace PopupType {
// A message over a demo board.
constexpr std::string_view kFull = "full";
constexpr std::string_view kSmall = "small";
}  // namespace PopupType

// The values of a tutorial's `arrowType`: what it points at, and so what the play screen does when it closes.
namespace ArrowType {
constexpr std::string_view kNone = "none";
constexpr std::string_view kPoint = "point";
constexpr std::string_view kSwitch = "switch";
constexpr std::string_view kBomb = "bomb";
constexpr std::string_view kFirecracker = "firecracker";
constexpr std::string_view kLineBurster = "lineburster";
constexpr std::string_view kRainbow = "rainbow";
constexpr std::string_view kUnlimitedMoves = "unlimitedMoves";
}  // namespace ArrowType

// Which levels open with a tutorial, and what it says. Nothing is stored: a level shows its tutorial at
// every start.
class TutorialInfo {
public:
    struct Tutorial {
        // The level, and the step in it: 0 is its start.
        int num = 0;
        int step = 0;
        std::string_view popupType = PopupType::kFull;
        // The script that the demo board plays.
        std::string_view coroutineName;
        // For the reader of the table; the dialog does not show it.
        std::string_view title;
        std::string_view messages;
        std::string_view arrowType = ArrowType::kNone;
        ArrowDirection arrowDirection = ArrowDirection::None;
        bool isFinger = false;
        bool isDirection = false;
        // The cells of a "point" tutorial.
        std::span<const Brindle::Point> points;
        bool isMask = true;
        float maskSize = 1;
        bool isShowBg = true;
    };

    // Null when that step of that level has none.
    static const Tutorial* GetTutorial(int num, int step);

    static const std::span<const Tutorial> actionTutorials;
    // Belongs to no one level: it is shown on the first from its `num` on that has no tutorial of its own.
    static const Tutorial unlimitedMoves;
};
