/*
 * Turns board text into bubble records and back, so that tests can write a board and compare it as
 * a string. Both ways share one row of letters, in which a letter's position is its colour number.
 * Reading keeps a running cell that each word moves along, and writing keeps the same kind of cell
 * to fill in the gaps between bubbles.
 */
#include "tests/puzzle/support/BoardText.h"

#include <sstream>
#include <stdexcept>

#include "board/grid/BubbleGrid.h"

namespace BoardText {
namespace {

constexpr std::string_view kColors = "RGBYPS";

int ParseCode(std::string_view text) {
    if (text.empty()) return 0;
    if (std::isdigit(text[0])) return std::stoi(std::string(text));
    const int first = kColors.find(text[0]);
    return text.size() == 1 ? first : ColorCode::Duo(first, kColors.find(text[1]));
}

BubbleData ParseCell(std::string_view word, int x, int y) {
    // These two come before the length check, which would take them for colours.
    if (word == "w") return {x, y, 0, BubbleType::White};
    if (word == "+") return {x, y, 0, BubbleType::Child};
    if (word.size() <= 2) return {x, y, ParseCode(word)};
    // "Ice:R" splits into the name "Ice" and the code "R", which is 0. "Bomb" has no colon, so the
    // whole word is the name, and the `min` below keeps the start at its end, giving an empty code
    // and so 0.
    const std::string_view name = word.substr(0, word.find(':'));
    for (const auto& kind : AllBubbleTypes())
        if (kind.name == name)
            return {x, y, ParseCode(word.substr(std::min(word.size(), name.size() + 1))), kind.type};
    throw std::invalid_argument("No such bubble: " + std::string(word));
}

std::string ColorsOf(int code) {
    std::string letters(1, kColors.at(ColorCode::Ones(code)));
    if (ColorCode::IsDuo(code)) letters += kColors.at(ColorCode::Tens(code));
    return letters;
}

}  // namespace

std::vector<BubbleData> Parse(std::string_view text) {
    std::vector<BubbleData> bubbles;
    std::istringstream words{std::string(text)};
    int x = 0;
    int y = 0;
    for (std::string word; words >> word;) {
        if (word == "/") {
            x = 0;
            ++y;
            continue;
        }
        // An empty cell makes no record but still takes up a column: "R . / G" gives R at 0,0 and
        // G at 0,1.
        if (word != ".") bubbles.push_back(ParseCell(word, x, y));
        ++x;
    }
    return bubbles;
}

std::string Of(const BubbleData& bubble) {
    using enum BubbleType;
    if (bubble.t == Normal) return ColorsOf(bubble.c);
    if (bubble.t == White) return "w";
    if (bubble.t == Child) return "+";
    const std::string name(BubbleTypeName(bubble.t));
    if (IsColorType(bubble.t)) return name + ":" + ColorsOf(bubble.c);
    // For the remaining kinds the code is left out of the text, so it reads back as 0.
    const bool hasNumber =
        IsStoneBubble(bubble.t) || bubble.t == Whitehole2 || bubble.t == RotationFirecracker;
    return hasNumber ? name + ":" + std::to_string(bubble.c) : name;
}

std::string Of(const BubbleGrid& grid) {
    std::string text;
    Brindle::Point next;
    for (const Bubble* bubble : grid.GetRemainBubbles()) {
        // `next` only moves forward, so this relies on bubbles coming line by line and from left
        // to right. R at 0,0 and G at 2,1 give "R / . . G".
        for (; next.y < bubble->Cell().y; next = {0, next.y + 1}) text += "/ ";
        for (; next.x < bubble->Cell().x; ++next.x) text += ". ";
        text += Of(bubble->bubbleInfo) + " ";
        ++next.x;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace BoardText
