/*
 * Multiplies the target's scale instead of replacing it, so a scale set earlier is kept.
 */
#include "widgets/AdjustmentPopup.h"

#include "data/AppState.h"
#include "engine/World.h"

void AdjustmentPopup::Start() {
    constexpr float kWidestPhone = 0.57f;
    const float aspect = World::GetScreen().Aspect();
    // At an aspect of 0.76 the factor is 0.57 / 0.76 = 0.75.
    if (aspect > kWidestPhone) target->Owner().SetScale(target->Owner().Scale() * (kWidestPhone / aspect));
    if (isApplyNotch) target->SetAnchoredPosition({0, -AppState::Get().notchTopHeight});
}
