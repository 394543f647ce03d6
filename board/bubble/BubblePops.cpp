// The routines of a bubble that end in a score: pops, specials, breaks, falls and the clear bonus.

#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleLooks.h"
#include "board/bubble/Rocket.h"
#include "board/effects/BubbleEffect.h"
#include "board/effects/PlusMinus.h"
#include "board/effects/Score.h"
#include "board/grid/BubbleGrid.h"
#include "board/kinds/BubbleScore.h"
#include "data/AppState.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "framework/BRSound.h"

using Brindle::BRSound;

namespace {

using enum BubbleType;

// Used with a minus sign: a smaller z is nearer to the viewer, so a popping bubble lies over its
// neighbours.
constexpr float kPopDepth = 5;
// Swell runs its tweens for this time and the pop routines wait for the same time, so a bubble
// reports when its layers have just faded out.
constexpr float kSwellTime = 0.11f;
constexpr float kSwellScale = 1.5f;
constexpr float kBeamTime = 0.3f;
constexpr float kBreakLinger = 0.5f;
constexpr float kFillTime = 0.65f;

constexpr float kFallSag = 0.5f;
constexpr float kFallFadeTime = 0.3f;
// Longer than the fade: the points appear 0.11 seconds after the falling piece has become
// invisible.
constexpr float kFallScoreDelay = 0.41f;

constexpr float kBonusFlightTime = 0.4f;
constexpr float kBonusFadeTime = 0.1f;
constexpr float kBonusScoreDelay = 0.15f;
// A bonus bubble thus reports 0.4 + 0.15 + 0.35 = 0.9 seconds after it set off, at the end of that
// frame.
constexpr float kBonusReportDelay = 0.35f;
constexpr float kBonusDepth = -7;

struct Band {
    float min;
    float max;
};

constexpr Band kBonusHeight{8, 12};
// Successive bonus bubbles fan out: centre, left, right, far left, far right.
constexpr Band kBonusColumns[] = {{-1, 1}, {-2.5f, -1}, {1, 2.5f}, {-4, -2.5f}, {2.5f, 4}};

// How one kind breaks. A null sound is silent, and a row that lingers holds the report back by
// kBreakLinger.
struct Break {
    BubbleType kind;
    Effect effect;
    const char* sound = nullptr;
    bool lingers = false;
};

// clang-format off
constexpr Break kBreaks[] = {
    {Chain,           Effect::ChainCracker,        "bubble_pop", true},
    {Stone,           Effect::StoneCrash,          "bubble_pop"},
    {Iron2x1,         Effect::IronCrash},
    {Iron2x2,         Effect::IronCrash},
    {Metal,           Effect::MetalCrash},
    {Spike,           Effect::SpikeCrash},
    {ShurikenEnable,  Effect::ShurikenCrash},
    {ShurikenDisable, Effect::ShurikenCrash},
    {Honey,           Effect::HoneyCrash},
    {Whitehole,       Effect::WhiteholeCrash},
    {Whitehole2,      Effect::Whitehole2Crash},
    {OctopusBalloon,  Effect::OctopusballoonPiece, nullptr,      true},
    {Cloud,           Effect::CloudCracker,        nullptr,      true},
    {SpaceDust,       Effect::SpaceDustCrash,      nullptr,      true},
    {Ink,             Effect::InkCrash,            nullptr,      true},
    {Ice,             Effect::IceCracker,          "bubble_ice", true},
};
// clang-format on

const Break& BreakOf(BubbleType kind) {
    // Every kind that counts as stone shares the Stone row; other kinds must have a row of their
    // own or the call throws.
    const Break* row = std::ranges::find(kBreaks, IsStoneBubble(kind) ? Stone : kind, &Break::kind);
    if (row == std::end(kBreaks)) {
        throw std::invalid_argument(fmt::format("A {} bubble does not break", BubbleTypeName(kind)));
    }
    return *row;
}

// Kinds that lie over a ball. When one breaks, ShowBreak leaves the ball below visible instead of
// blanking the whole bubble.
bool IsCover(BubbleType kind) {
    return kind == Cloud || kind == SpaceDust || kind == Ink || kind == Ice;
}

// These specials pop whatever they reach in its own colour.
bool KeepsVictimsColor(BubbleType hitType) {
    return hitType == LineBurster || hitType == Firecracker || hitType == Sun ||
           hitType == RotationFirecracker;
}

// Uses the game's shared random source, so each call also moves that sequence on.
float Roll(Band band) {
    return Random::Game().Range(band.min, band.max);
}

}  // namespace

// A duo bubble hit by a Normal or a Rainbow loses just the matched colour and stays. Its data
// changes before the first wait, while its picture changes only after the swell, so during the
// delay the two differ.
Routine Bubble::CoAnimationMatch(BubbleType hitType, float offsetTime, int soundIndex, int matchColor,
                                 Scoring scoring) {
    const bool losesOneColor = ColorCode::IsDuo(bubbleInfo.c) && (hitType == Normal || hitType == Rainbow);
    if (losesOneColor) bubbleInfo.c = ColorCode::Without(bubbleInfo.c, matchColor);
    Settle();
    co_await Seconds(offsetTime);

    // A soundIndex below 1 is silent, which lets a group of pops leave some out. Victims of a bomb
    // are silent too, since ShowSpecial plays the pop sound along with the blast.
    if (hitType != Bomb && soundIndex >= 1) BRSound::Play("bubble_pop");
    SetDepth(-kPopDepth);
    ShowPop(hitType, matchColor);
    co_await Seconds(kSwellTime);

    // The swell has enlarged and faded the layers, so a duo that stays must be drawn again in its
    // remaining colour and put back at the depth of the board.
    if (losesOneColor) {
        Redraw();
        SetDepth(0);
    }
    co_await CoReport(std::move(scoring));
}

// A line burster first holds for its beam and so takes 0.3 + 0.11 = 0.41 seconds from its effect
// to its report. A sun does not swell, but still waits the swell time.
Routine Bubble::CoAnimationSpecialMatch(float offsetTime, Scoring scoring) {
    Settle();
    co_await Seconds(offsetTime);

    ShowSpecial();
    if (bubbleInfo.t == LineBurster) co_await Seconds(kBeamTime);
    SetDepth(-kPopDepth);
    if (bubbleInfo.t != Sun) Swell();
    co_await Seconds(kSwellTime);
    co_await CoReport(std::move(scoring));
}

Routine Bubble::CoAnimationBreak(BubbleType kind, float offsetTime, Scoring scoring) {
    // Looked up before anything is touched: a kind without a row throws while the bubble is still
    // as it was.
    const bool lingers = BreakOf(kind).lingers;
    Settle();
    co_await Seconds(offsetTime);

    ShowBreak(kind);
    if (lingers) co_await Seconds(kBreakLinger);
    co_await CoReport(std::move(scoring));
}

// Fills a white bubble with its colour. The report does not wait for the fill, so the score comes
// first and the new look follows kFillTime later, or at once if no fill effect could be shown.
Routine Bubble::CoAnimationWhite(float offsetTime, Scoring scoring) {
    co_await Seconds(offsetTime);

    // A bubble that is already dropping must keep that state; any other becomes a resting one.
    if (state != BubbleState::Drop) state = BubbleState::Stay;
    ReadScores();
    const auto showColor = [this] {
        // Lets go of the fill before the layers are drawn, because etc refers to the fill's object
        // until then.
        etc = nullptr;
        DrawLayers(LookOf(bubbleInfo));
    };
    if (BubbleEffect* fill = BubbleEffect::Show(Effect::WhiteBubbleFill, *this, PopColor(bubbleInfo.c))) {
        // The old extras go before etc is pointed at the fill; in the other order the fill would
        // be stored among the things to destroy.
        DestroyExtras();
        etc = fill->Owner();
        fill->Invoke(kFillTime, showColor);
    } else {
        showColor();
    }
    co_await CoReport(std::move(scoring));
}

// Only growth is completed here, not motion as in Settle, since the second step puts the piece at
// position1 anyway. The waits stand outside the guarded steps, so a step that fails does not
// shorten the fall.
Routine Bubble::CoAnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2,
                                ReturnPoint returnPoint) {
    growth.Complete();
    Tween::KillAll(Owner());
    co_await Seconds(offsetTime);

    TryFallStep("CoAnimationDrop1", [&] {
        if (PassingItem::IsWorthShowingAt(Owner()) && !BubbleEffect::Show(Effect::DropAnimation, *this))
            ReportFallBug("CoAnimationDrop1_1", " dropAnimation == null : True this == null : False");
    });
    TryFallStep("CoAnimationDrop2", [&] {
        // The path bends halfway across and just below the start: from (0, 5) to (2, -3) it passes
        // through (1, 4.5).
        const Vec3 sag{(position1.x + position2.x) * 0.5f, position1.y - kFallSag, position1.z};
        Owner().SetLocalPosition(position1);
        motion.Kill();
        motion = Tween::LocalPath(Owner(), {sag, position2}, animationTime, false).SetEase(Ease::InSine);
    });
    co_await Seconds(animationTime);

    BRSound::Play("bubble_fall");
    BubbleEffect::Show(Effect::DropAnimation, *this);
    DestroyExtras();
    FadeOut(kFallFadeTime);
    co_await Seconds(kFallScoreDelay);

    // Worked out once, with a negative score raised to zero, so that the number shown and the
    // number reported agree.
    const int points = std::max(GetDropScore(), 0);
    TryFallStep("CoAnimationDrop3", [&] { Score::ShowOver(Owner(), points); });
    co_await EndOfFrame();
    if (returnPoint) TryFallStep("CoAnimationDrop4", [&] { returnPoint(*this, points); });
}

void Bubble::AnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2,
                           ReturnPoint returnPoint) {
    StartRoutine(CoAnimationDrop(offsetTime, animationTime, position1, position2, std::move(returnPoint)));
}

Routine Bubble::CoClearAnimation(int clearIndex, ReturnPoint returnPoint) {
    Tween::KillAll(Owner());
    const int columnCount = std::ssize(kBonusColumns);
    const float y = Roll(kBonusHeight);
    // Indices count from 1 and wrap round the five columns: 1 and 6 give column 0, the centre.
    // Adding columnCount keeps index 0 valid, as it gives column 4 instead of -1.
    const float x = Roll(kBonusColumns[(clearIndex - 1 + columnCount) % columnCount]);
    Tween::LocalMove(Owner(), {x, y, kBonusDepth}, kBonusFlightTime);
    co_await Seconds(kBonusFlightTime);

    FadeOut(kBonusFadeTime);
    BRSound::Play("bubble_pop");
    BubbleEffect::Show(Effect::MatchAnimation, *this, PopColor(bubbleInfo.c));
    co_await Seconds(kBonusScoreDelay);

    Score::ShowOver(Owner(), BubbleScore::BonusScore(clearIndex));
    co_await Seconds(kBonusReportDelay);
    co_await EndOfFrame();
    if (returnPoint) returnPoint(*this, BubbleScore::BonusScore(clearIndex));
}

// The common end of the pop routines. A pop score of 10 with a combo of 3 reports 30; without
// isScore it reports 0, but the callback still runs. The callback comes last, and the routines
// that wait for this one do not touch the bubble after it.
Routine Bubble::CoReport(Scoring scoring) {
    const int points = scoring.isScore ? std::max(GetPopScore(), 0) * scoring.comboCount : 0;
    Score::ShowOver(Owner(), points);
    co_await EndOfFrame();
    if (scoring.returnPoint) scoring.returnPoint(*this, points);
}

// The order of the tests matters: signs and paints return before the swell and so keep their
// layers, and a bubble caught by a bomb burns whatever its kind.
void Bubble::ShowPop(BubbleType hitType, int matchColor) {
    const BubbleType kind = bubbleInfo.t;
    if (kind == Plus || kind == Minus) {
        PlusMinus::ShowOver(Owner(), kind);
        return;
    }
    if (kind == Paint || kind == Waterballoon) {
        BRSound::Play("bubble_paint");
        BubbleEffect::Show(Effect::PaintMatchEffect, *this);
        return;
    }

    Swell();
    if (state == BubbleState::BombMatch) {
        BubbleEffect::Show(Effect::BurningSmall, *this);
    } else if (kind == White) {
        BubbleEffect::Show(Effect::MatchAnimation, *this, Color::White());
    } else if (kind == Ice) {
        BRSound::Play("bubble_ice");
        BubbleEffect::Show(Effect::IceCracker, *this);
    } else if (IsLockBubble(kind)) {
        BubbleEffect::Show(Effect::LockCrash, *this);
    } else if (kind == Spinner) {
        BubbleEffect::Show(Effect::SpinnerCrash, *this);
    } else if (hitType == Rainbow) {
        BubbleEffect::Show(Effect::RainbowMatchAnimation, *this);
    } else {
        // A sun that reaches a ball of colour 3 shows a pop of colour 3, whatever matchColor says.
        // Kinds without a colour use code 0.
        const int color = KeepsVictimsColor(hitType) ? bubbleInfo.c : matchColor;
        BubbleEffect::Show(Effect::MatchAnimation, *this, PopColor(IsColorType(kind) ? color : 0));
    }
}

void Bubble::ShowSpecial() {
    switch (bubbleInfo.t) {
        case LineBurster:
            BRSound::Play("bubble_lineburster");
            BubbleEffect::Show(Effect::LineBurster, *this);
            break;
        case Bomb:
            BRSound::Play("bubble_bomb");
            BRSound::Play("bubble_pop");
            BubbleEffect::Show(Effect::BurningBig, *this);
            break;
        case Sun:
            BRSound::Play("bubble_Sun");
            BubbleEffect::Show(Effect::SunPang, *this);
            break;
        case RotationFirecracker:
            BRSound::Play("bubble_firecracker");
            // The rocket moves out from under the bubble and flies on by itself, while the bubble
            // swells and reports. Without an animator only the sound plays.
            if (Animator* rocket = GetAnimator()) rocket->Owner().Get<Rocket>()->LaunchFrom(Owner());
            break;
        default: break;
    }
}

void Bubble::ShowBreak(BubbleType kind) {
    if (IsCover(kind)) {
        // The ball under a cover is the inner layer, which is brought to full size as the cover
        // goes.
        bubbleIn->Owner().SetScale(1);
        // Paint or water may have drawn the piece anew meanwhile; its main layer is then no longer the cover.
        if (bubbleIn->Owner().IsActiveSelf() && bubbleInfo.t == Normal) sprite->Owner().SetActive(false);
    } else {
        // An empty look has no sprites, so it hides all three layers.
        Draw({});
    }
    if (kind == Chain) BubbleEffect::Show(Effect::MatchAnimation, *this, PopColor(bubbleInfo.c));

    const Break& row = BreakOf(kind);
    if (row.sound) BRSound::Play(row.sound);
    BubbleEffect::ShowOverCells(row.effect, *this);
}

// The callers wait the swell time themselves, so skipping the tweens here changes no timing.
void Bubble::Swell() {
    if (!PassingItem::IsWorthShowingAt(Owner())) return;
    for (SpriteRenderer* layer : Layers()) {
        if (!layer->IsLive()) continue;
        Tween::Scale(layer->Owner(), kSwellScale, kSwellTime);
        Tween::Fade(*layer, 0, kSwellTime).SetEase(Ease::InCubic);
    }
}

void Bubble::FadeOut(float duration) {
    if (!World::HasPicture()) return;
    for (SpriteRenderer* layer : Layers()) {
        if (layer->IsLive()) Tween::Fade(*layer, 0, duration);
    }
}

// Keeps x and y. A move that is still running would write its own z over this one, so the piece
// has to be settled first.
void Bubble::SetDepth(float z) {
    Owner().SetLocalPosition({Vec2(Owner().LocalPosition()), z});
}

// The turn waits for every fall, so a step that fails is reported and the fall goes on.
void Bubble::TryFallStep(const char* from, const std::function<void()>& step) {
    // Catches only what derives from std::exception; anything else still ends the fall.
    try {
        step();
    } catch (const std::exception& error) {
        ReportFallBug(from, error.what());
    }
}

void Bubble::ReportFallBug(const char* from, const char* error) const {
    // A falling piece hangs under its board, or under a layer beside it.
    const Object* frame = Owner().Parent()->Parent();
    // Searches from two levels up, or from the parent if that is the top, and reports level 0 when
    // no grid is found. The bubble itself must have a parent.
    const auto grids = (frame ? frame : Owner().Parent())->GetAllBelow<BubbleGrid>();
    const int level = grids.empty() ? 0 : grids.front()->levelNumber;
    AppState::ReportBug(from, error, {{"Level", std::to_string(level)}});
}
