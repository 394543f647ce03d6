/*
 * Floats a plus or minus picture up from a bubble. The sprite renderer is made once with the
 * popup, and SetData chooses its picture before the float starts.
 */
#include "board/effects/PlusMinus.h"

#include "engine/draw/SpriteRenderer.h"
#include "framework/SpriteManager.h"

namespace {

// Clear of the score that follows it.
constexpr float kRaised = 0.5f;

}  // namespace

void PlusMinus::ShowOver(const Object& bubble, BubbleType type) {
    if (Object* popup = TakeOver("PlusMinus", bubble, kRaised)) popup->Get<PlusMinus>()->SetData(type);
}

void PlusMinus::OnCreate() {
    sprite = Owner().Add<SpriteRenderer>();
}

void PlusMinus::SetData(BubbleType type) {
    // Any type other than Minus gets the plus picture.
    sprite->sprite = Brindle::SpriteManager::GetSprite(type == BubbleType::Minus ? "b_minus_2" : "b_plus_2");
    Float(*sprite);
}
