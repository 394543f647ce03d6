/*
 * Gives a flying ball a ribbon and a stream of particles once, on creation, and afterwards only
 * tints the ribbon anew for each ball.
 */
#include "board/bubble/Tail.h"

#include "board/effects/BubbleEffect.h"
#include "board/effects/Particles.h"
#include "board/kinds/BubbleTraits.h"
#include "engine/World.h"
#include "engine/core/Resources.h"
#include "engine/draw/Trail.h"

namespace {

constexpr Color kBoosterColor = Color::Hex(0xffd257);
constexpr float kWhiteness = 0.45f;

}  // namespace

void Tail::OnCreate() {
    // Without a picture the ribbon stays empty, which SetData takes as its sign to do nothing.
    if (!World::HasPicture()) return;
    ribbon = Owner().Add<Trail>();
    ribbon->sprite = Resources::GetSprite("fx_beam");
    ribbon->width = 1.25f;
    ribbon->seconds = 0.18f;
    Particles::Add(Owner(), {.sprites = {"fx_bubble", "fx_bubble", "fx_spark"},
                             .rate = 70,
                             .radius = {0, 0.4f},
                             .speed = {0.3f, 1.2f},
                             .gravity = -2,
                             .life = {0.25f, 0.45f},
                             .size = {0.16f, 0.36f},
                             .leftBehind = true});
}

void Tail::SetData(const BubbleData& ball) {
    if (!ribbon) return;
    // Moves the ball's colour 45 percent of the way to white: a channel of 0 becomes 0.45, while a
    // full one stays full.
    ribbon->color = IsColorType(ball.t) ? Lerp(PopColor(ball.c), Color::White(), kWhiteness) : kBoosterColor;
}
