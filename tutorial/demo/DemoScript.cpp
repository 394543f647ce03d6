/*
 * Lists what the demo board plays for each script name and checks a script against its board. The
 * small builders set the timing of the usual kinds of shot, and the table joins a name, a board
 * position and the shots. `Find` gives the script, and `FindFault` has to pass before it is
 * played, because the player indexes the board's start colours unchecked.
 */
#include "tutorial/demo/DemoScript.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/kinds/BubbleColor.h"
#include "board/kinds/BubbleTraits.h"
#include "data/levels/LevelData.h"
#include "tutorial/demo/DemoLayout.h"

namespace {

using enum BubbleType;

// A plain shot that another soon follows.
constexpr DemoShot Quick(float x, float y) {
    // Waits 1 second after letting go instead of 2. With the hand's rest of 0.5 and the aim of
    // 0.5, the next ball is up after 2 seconds rather than 3.
    return {.hand = {x, y}, .fireWait = 1};
}

constexpr DemoShot Plain(float x, float y) {
    return {.hand = {x, y}};
}

// A ball other than `Normal` needs no start colour. The aim is held for 1 second, twice the usual
// time.
constexpr DemoShot Booster(BubbleType ball, float x, float y, float fireWait = 2) {
    return {.hand = {x, y}, .aimWait = 1, .fireWait = fireWait, .ball = ball};
}

// The drag from x 1.5 to -0.1 takes as long as the aim, so the hand lets go as it arrives.
constexpr DemoShot Sweep(BubbleType ball) {
    return {.hand = {1.5f, 0}, .aimWait = 1, .ball = ball, .dragTo = {-0.1f, 0}, .dragTime = 1};
}

// The hand rises at x -2.4 for 1.5 seconds and then holds still for the remaining 0.5 of the aim.
constexpr DemoShot kBankShot{
    .hand = {-2.4f, -1.5f}, .aimWait = 2, .dragTo = {-2.4f, -0.15f}, .dragTime = 1.5f};

// clang-format off
const DemoScript kScripts[] = {
    // name                  board  shots
    {"CoLevel1",                 0, {Sweep(Normal)}},
    {"CoLevel2",                 1, {Sweep(Bomb)}},
    {"CoLevel4",                 2, {kBankShot}},
    {"CoLevel6",                 3, {Booster(Firecracker, 0, -1, 3.5f)}},
    {"CoLevel7",                 4, {Plain(-0.5f, 0), Booster(Bomb, 0.3f, 0)}},
    {"CoLevel9",                 5, {Plain(0.4f, -1)}},
    {"CoLevel20",                6, {Booster(Rainbow, 0, 0, 3.5f)}},
    {"CoLevel17",                7, {Booster(LineBurster, 0, 0, 3.5f)}},
    {"CoLevel31",                8, {Plain(0, 0)}},
    {"CoLevel61",                9, {Plain(0.3f, 0), Booster(Bomb, 0.3f, 0)}},
    {"CoLevel81",               10, {Quick(0.48f, 0), Plain(0.48f, 0)}},
    {"CoLevel211",              11, {Plain(-0.5f, 0)}},
    {"CoLevel156",              12, {Plain(-0.5f, 0)}},
    {"CoLevel190",              13, {Quick(0.4f, -1), Plain(-0.5f, -1)}},
    {"CoLevel261",              14, {Quick(0.3f, -0.7f), Plain(0.3f, -0.7f)}},
    {"CoLevel361",              15, {Quick(-0.3f, -0.7f), Plain(0.3f, -0.7f)}},
    {"CoLevel441",              16, {Quick(-0.3f, -0.7f), Plain(0.3f, -0.7f)}},
    {"CoLevel521",              17, {Plain(-1, -0.7f)}},
    {"CoLevel601",              18, {Quick(-0.3f, -0.7f), Plain(0.3f, -0.7f)}},
    {"CoLevel681",              19, {Plain(0.3f, -0.7f)}},
    {"CoLevel761",              20, {Plain(0.3f, -0.7f)}},
    {"CoLevel1041",             21, {Plain(0.3f, -0.7f)}},
    {"CoLevel1441",             22, {Plain(0.3f, -0.7f)}},
    {"CoLevel1501",             23, {Quick(0.3f, -0.7f), Plain(0.3f, -0.7f)}},
    {"CoLevel1561",             24, {Quick(-0.5f, 0), Booster(Bomb, 0.3f, 0)}},
    {"CoLevel1621",             25, {Quick(-0.45f, -0.7f), Plain(0, -0.7f)}},
    {"CoLevel1721",             26, {Quick(0.3f, -0.7f), Plain(0, -0.7f)}},
    // No tutorial shows these two yet.
    {"CoRotationFirecracker",   27, {Plain(0, -1)}},
    {"CoPropagateHoney",        28, {Quick(-0.2f, -1), Quick(-0.8f, -1), Plain(0.4f, -1)}},
};
// clang-format on

// A demo has no colour list for the groups to be drawn from.
bool HasGroupColor(const BubbleData& bubble) {
    // These take no colour from a list even when their code is in the group range, so they are let
    // through.
    const bool drawsItsOwn = bubble.t == Shining || bubble.t == Duo || bubble.c == ColorCode::kRandom;
    // Either digit of the code can name a group, hence the larger of the two is tested.
    return IsColorType(bubble.t) && !drawsItsOwn &&
           std::max(ColorCode::Ones(bubble.c), ColorCode::Tens(bubble.c)) >= ColorCode::kFirstGroup;
}

}  // namespace

// The name has to match exactly. The result points into the static table, so a running routine can
// keep it.
const DemoScript* DemoScript::Find(std::string_view name) {
    const DemoScript* found = std::ranges::find(kScripts, name, &DemoScript::name);
    return found == std::end(kScripts) ? nullptr : found;
}

// Returns the first fault found, as the end of a log message, or nothing when the script can be
// played.
std::optional<std::string> DemoScript::FindFault(const LevelData& level) const {
    if (!level.HasBoard()) return "it has no bubbles";
    for (const BubbleData& bubble : level.bubbles) {
        if (bubble.x >= kDemoLayout.width || bubble.y >= kDemoLayout.lines)
            return fmt::format("the bubble at ({}, {}) is off the demo board", bubble.x, bubble.y);
        if (HasGroupColor(bubble))
            return fmt::format("the bubble at ({}, {}) has a group colour", bubble.x, bubble.y);
    }
    // A shot takes the start colour at its own index, so only shots past the end of the list can
    // lack one. With one colour and two shots, only the second is tested, and it passes if it is a
    // booster.
    for (std::size_t i = level.boardCondition.startColor.size(); i < shots.size(); ++i)
        if (shots[i].ball == Normal) return fmt::format("it has no start colour for shot {}", i + 1);
    return std::nullopt;
}
