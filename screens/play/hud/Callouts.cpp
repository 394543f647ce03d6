/*
 * Flashes two texts over the board, each animated by a coroutine of its own. The coroutine's id is
 * kept, so a new call stops the running animation and begins again, while praise and warning can
 * run side by side.
 */
#include "screens/play/hud/Callouts.h"

#include <algorithm>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "widgets/Theme.h"

namespace {

struct Praise {
    int leastDrops;
    const char* text;
    Color color;
};

// Ordered from the highest bound down, because ShowPraise takes the first row that fits: 13 drops
// miss 18 but reach 12, giving "Awesome!", and 4 drops reach none.
constexpr Praise kPraises[] = {
    {18, "Amazing!", Color::Hex(0xff8ad0)},
    {12, "Awesome!", Theme::kGold},
    {7, "Great!", Color::Hex(0x9cf25a)},
    {5, "Nice!", Color::Hex(0x8ae4ff)},
};

constexpr float kPraiseSize = 80;
constexpr float kTinyScale = 0.1f;
constexpr float kFullScale = 1.3f;

void Show(Object& text, float scale) {
    // Stopping a coroutine can leave its tween running, which would fight over the scale set next.
    Tween::KillAll(text);
    text.SetScale(scale);
    text.SetActive(true);
}

}  // namespace

void Callouts::OnCreate() {
    praiseText = Label::Create(Owner(), "", Theme::kLight, {0, 20});
    moveLeftText = Label::Create(Owner(), "5 Moves Left!", Theme::kTitle.Sized(56), {0, -110}).Owner();
    HideAll();
}

void Callouts::HideAll() {
    StopAllRoutines();
    praiseText->Owner().SetActive(false);
    moveLeftText->SetActive(false);
}

void Callouts::ShowPraise(int dropCount) {
    const Praise* praise =
        std::ranges::find_if(kPraises, [&](const Praise& row) { return dropCount >= row.leastDrops; });
    if (praise == std::end(kPraises)) return;
    praiseText->SetText(praise->text);
    praiseText->SetStyle(Theme::Outlined(kPraiseSize, Theme::kDusk, praise->color));
    praising.Stop();
    praising = StartRoutine(CoPraiseAnimation());
}

Routine Callouts::CoPraiseAnimation() {
    Object& text = praiseText->Owner();
    Show(text, kTinyScale);
    Tween::Scale(text, kFullScale, 0.2f).SetEase(Ease::OutBack);
    // Counted from the start of the growth: 0.2 seconds growing, 0.65 at full size, then 0.1
    // shrinking.
    co_await Seconds(0.85f);
    co_await Tween::Scale(text, kTinyScale, 0.1f);
    text.SetActive(false);
}

void Callouts::ShowMovesLeft() {
    warning.Stop();
    warning = StartRoutine(CoMoveLeftAnimation());
}

Routine Callouts::CoMoveLeftAnimation() {
    Show(*moveLeftText, 1);
    Tween::Scale(*moveLeftText, kFullScale, 1).SetEase(Ease::OutBack);
    co_await Seconds(1.5f);
    moveLeftText->SetActive(false);
}
