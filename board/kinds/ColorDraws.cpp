/*
 * Replaces the colour codes of a level with concrete colours by random draws. DrawGroupColors
 * makes the list that ResolveRecord takes, so records resolved with the same list agree on what a
 * group code means. DrawRepaintedCode works apart from both, on its own copy of the colours.
 */
#include "board/kinds/ColorDraws.h"

#include <algorithm>

#include "board/kinds/BubbleColor.h"
#include "board/kinds/FirecrackerDirections.h"
#include "engine/core/Random.h"

namespace {

using enum BubbleType;

constexpr BubbleType kBlockers[] = {Chain, Cloud, Ice, Lock, Stone, Sun, Waterballoon, White, Shining, Duo};

// Removes what it draws, so repeated calls give different entries until the list runs out. The
// list must not be empty.
int Take(std::vector<int>& colors, Random& random) {
    const auto drawn = colors.begin() + random.Range(0, static_cast<int>(colors.size()));
    const int color = *drawn;
    colors.erase(drawn);
    return color;
}

void RemoveOne(std::vector<int>& colors, int color) {
    if (const auto found = std::ranges::find(colors, color); found != colors.end()) colors.erase(found);
}

// Drops every copy of `first` before picking, so the two halves differ. With `first` 3 and only 3
// in the list, the result is plain 3.
int PairWithAnother(int first, std::span<const int> colors, Random& random) {
    std::vector<int> others(colors.begin(), colors.end());
    std::erase(others, first);
    return others.empty() ? first : ColorCode::Duo(first, random.Pick(others));
}

void DrawBlocker(BubbleData& record, Random& random) {
    record.t = random.Pick(kBlockers);
    if (record.t == White || record.t == Sun || record.t == Waterballoon) {
        record.c = 0;
    } else if (record.t == Stone) {
        record.c = random.Range(0, 2);
    } else {
        record.c = ColorCode::kRandom;
        if (record.t == Lock && random.Range(0, 2) == 1) record.t = Unlock;
    }
}

// With group colours {3, 1, 4, 2}, code 7 becomes 1 and 67 the duo of 3 and 1. In 66 both digits
// become 3, so the second half is drawn anew.
int ResolveDigits(int code, std::span<const int> colors, std::span<const int> groupColors, Random& random) {
    const auto colorOf = [&](int digit) {
        const int group = digit - ColorCode::kFirstGroup;
        return group >= 0 && group < std::ssize(groupColors) ? groupColors[group] : digit;
    };
    const int ones = colorOf(ColorCode::Ones(code));
    if (!ColorCode::IsDuo(code)) return ones;
    const int tens = colorOf(ColorCode::Tens(code));
    return tens == ones ? PairWithAnother(tens, colors, random) : ColorCode::Duo(tens, ones);
}

}  // namespace

std::vector<int> DrawGroupColors(std::span<const int> colors, Random& random) {
    std::vector<int> groupColors;
    std::vector<int> unused;
    for (int group = 0; group < ColorCode::kGroupCount; ++group) {
        if (unused.empty()) unused.assign(colors.begin(), colors.end());
        groupColors.push_back(Take(unused, random));
    }
    return groupColors;
}

BubbleData ResolveRecord(BubbleData record, std::span<const int> colors, std::span<const int> groupColors,
                         Random& random) {
    if (record.t == RandomBlocker) DrawBlocker(record, random);

    // Tested before the random code, because a Duo from DrawBlocker carries that code too and
    // would otherwise end with a single colour.
    if (record.t == Duo) {
        record.t = Normal;
        record.c = PairWithAnother(random.Pick(colors), colors, random);
    } else if (record.t == Shining || record.c == ColorCode::kRandom) {
        record.c = random.Pick(colors);
    } else if (record.t == RotationFirecracker) {
        record.c = random.Pick(kFirecrackerDirections).code;
    } else {
        record.c = ResolveDigits(record.c, colors, groupColors, random);
    }
    return record;
}

int DrawRepaintedCode(int code, std::vector<int> colors, Random& random) {
    int tens = ColorCode::kNone;
    if (ColorCode::IsDuo(code) && colors.size() >= 2) {
        // Needs three colours, since Take removes another and the pick of `ones` must find one
        // left. For code 12 and {1, 2, 3}, 1 goes out, Take may give 3, and 2 remains: 32.
        if (colors.size() >= 3) RemoveOne(colors, ColorCode::Tens(code));
        tens = Take(colors, random);
    }
    if (colors.size() >= 2) RemoveOne(colors, ColorCode::Ones(code));
    const int ones = random.Pick(colors);
    return tens == ColorCode::kNone || tens == ones ? ones : ColorCode::Duo(tens, ones);
}
