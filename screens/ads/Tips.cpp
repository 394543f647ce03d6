/*
 * Hands out tips in table order from a single counter kept in the world, so the strip and the
 * full-screen card continue each other's round.
 */
#include "screens/ads/Tips.h"

#include "engine/World.h"

namespace {

constexpr Tip kTips[] = {
    {"mascot_happy", "Bank a shot off the wall to reach hidden bubbles."},
    {"item_moves", "Tap the next bubble to swap it with the loaded one."},
    {"star", "Pop on every shot to build a combo and score more."},
    {"mascot_wink", "Aim high: whatever hangs below a pop falls too."},
    {"item_rainbow", "A rainbow pops every colour that it touches."},
    {"chest_wood_closed", "Every tenth level opens a chest of coins."},
    {"item_bomb", "A bomb clears everything within two bubbles."},
    {"item_coin", "Moves that you have left turn into bonus points."},
    {"item_lineburster", "A line burster sweeps a whole row away."},
    {"menu_bonus", "Come back each day for a bigger daily bonus."},
    {"item_firecracker", "A firecracker tears through all that is in its way."},
    {"menu_replay", "Replay a level to earn the stars that you missed."},
};

struct Round {
    std::size_t shown = 0;
};

}  // namespace

const Tip& NextTip() {
    // The counter moves on after it is read, and the remainder wraps it: with twelve tips, counts
    // 0 to 11 walk the table and 12 is the first tip again.
    return kTips[World::Local<Round>().shown++ % std::size(kTips)];
}
