/*
 * Shows a combo count as a dial that fills clockwise towards a goal. Reaching the goal latches the
 * full state, which changes the look and switches the tap target on; from then on `SetGauge`
 * returns early, so the sound plays once for each filling, until `InitGauge` empties the dial.
 */
#include "puzzle/hud/ComboProgress.h"

#include <algorithm>

#include "framework/BRSound.h"
#include "framework/effects/AnimateShine.h"
#include "widgets/Parts.h"

namespace {

constexpr float kFillTime = 0.3f;
constexpr float kRocketSize = 48;
constexpr float kRocketTilt = -35;
constexpr float kRaysSpeed = 40;

}  // namespace

void ComboProgress::OnCreate() {
    gaugeFull = Image::Create(Owner(), "booster_gauge_full").Owner();
    gaugeFull->Add<Brindle::AnimateShine>(kRaysSpeed);
    Image::Create(Owner(), "booster_gauge");
    fill = Image::Create(Owner(), "booster_progress_sky");
    fill->fill = Image::Fill::Clockwise;
    Parts::Picture(Owner(), "icon_firecracker", {}, kRocketSize).Owner().SetRotation(kRocketTilt);
    InitGauge();
}

void ComboProgress::InitGauge() {
    // A fill still under way would raise the dial again after it was emptied.
    filling.Kill();
    fill->fillAmount = 0;
    SetFull(false);
}

void ComboProgress::SetGauge(int comboCount, int popCombo) {
    if (popCombo == 0 || isFullGauge) return;
    if (popCombo >= comboCount) {
        Brindle::BRSound::Play("booster_max");
        SetFull(true);
    }
    filling.Kill();
    // With 6 of 8 the dial goes to 0.75, and a combo beyond the goal stops at 1.
    filling = fill->FillTo(std::min(1.0f, static_cast<float>(popCombo) / comboCount), kFillTime);
}

void ComboProgress::SetFull(bool isFull) {
    isFullGauge = isFull;
    gaugeFull->SetActive(isFull);
    fill->SetSprite(isFull ? "booster_progress_yell" : "booster_progress_sky");
    if (tapTarget) tapTarget->SetEnabled(isFull);
}
