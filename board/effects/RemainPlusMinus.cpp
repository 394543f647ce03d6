/*
 * Writes a signed count of moves into a floating text and starts it, green or red by the sign.
 */
#include "board/effects/RemainPlusMinus.h"

#include <cstdlib>

#include "engine/ui/Label.h"

namespace {

constexpr Color kWon = Color::Hex(0x00ff45);
constexpr Color kLost = Color::Hex(0xff2920);

}  // namespace

void RemainPlusMinus::OnCreate() {
    text = AddText();
}

void RemainPlusMinus::SetData(int count) {
    // Minus three gives "- 3"; zero counts as won and gives "+ 0".
    text->SetText((count < 0 ? "- " : "+ ") + std::to_string(std::abs(count)));
    Float(*text, count < 0 ? kLost : kWon);
}
