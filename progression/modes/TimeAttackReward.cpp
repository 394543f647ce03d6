/*
 * Builds a gift box that is itself a button, puts it into one of its states and plays its opening.
 * Create lays out the parts once and keeps handles to them, but hides none, so SetData has to
 * follow before the box looks right. PlayOpen moves the same parts away from their rest, and the
 * next SetData stops that sequence and puts them back.
 */
#include "progression/modes/TimeAttackReward.h"

#include <fmt/core.h>

#include "engine/draw/ParticleSystem.h"
#include "framework/effects/AnimateShakeBox.h"
#include "progression/modes/TimeAttackHelper.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr std::string_view kWrappings[] = {"aqua", "berry", "gold"};

constexpr float kBoxScale = 1.3f;
constexpr Vec3 kLidRest{0, 26, 0};
constexpr Vec3 kLidFlown{-50, 80, 0};
constexpr float kLidTilt = 35;
constexpr Vec2 kCoinRest{0, 20};
constexpr float kCoinRisenY = 66;
constexpr Vec2 kCaption{0, -104};

constexpr Vec2 kCrouch{1.15f, 0.8f};
constexpr float kBurstTime = 0.45f;

}  // namespace

TimeAttackReward& TimeAttackReward::Create(Object& parent, ButtonAction action, int boxIndex, Vec2 position) {
    GameButton& button = GameButton::Picture(parent, std::move(action), {}, position, {160, 180});
    auto& widget = button.Owner().Add<TimeAttackReward>();
    Object& face = button.Face();
    widget.rewardBtn = button;
    widget.effect = Parts::Shine(face, {}, 250);

    Object& stand = Parts::Group(face, "stand");
    // The enlargement sits on the stand, so that the animations of the box inside can run between
    // kCrouch and a plain 1 without undoing it. The coin, the caption and the tick hang on the
    // face and keep their own size.
    stand.SetScale(kBoxScale);
    widget.box = Parts::Group(stand, "box");
    // `boxIndex` picks the wrapping here and the reward amount below; it must be 0, 1 or 2, the
    // entries of kWrappings.
    Image::Create(*widget.box, fmt::format("gift_{}_open", kWrappings[boxIndex]));
    widget.giftBoxTop = Image::Create(*widget.box, fmt::format("gift_{}_lid", kWrappings[boxIndex]));
    widget.animateShakeBox = widget.box->Add<Brindle::AnimateShakeBox>();
    widget.coin = Parts::Group(face, "coin");
    Parts::Shine(*widget.coin, {}, 180);
    Parts::Picture(*widget.coin, "item_coin", {}, 84);
    widget.sparkles = Parts::Sparkles(face, kCoinRest, 110);

    widget.reward = Parts::Group(face, "reward", kCaption);
    Parts::Picture(*widget.reward, "img_coin", {-28, 0}, 46);
    Label::Create(*widget.reward, std::to_string(TimeAttackHelper::GetRewardItem(boxIndex).amount),
                  Theme::kLight.Sized(38), {24, 0});
    widget.takenMark = Parts::Picture(face, "check_mark", kCaption, 54).Owner();
    return widget;
}

void TimeAttackReward::SetData(ModeState state) {
    const bool isReady = state == ModeState::Ready;
    const bool isOpened = state == ModeState::Done;
    // A sequence still running would go on moving the parts after the resets below, so it is
    // stopped first.
    opening.Kill();

    Object& lid = giftBoxTop->Owner();
    lid.SetActive(!isOpened);
    lid.SetLocalPosition(kLidRest);
    lid.SetRotation(0);
    giftBoxTop->color = Color::White();
    box->SetScale(1);
    coin->SetActive(false);
    // The amount and the tick share the spot kCaption, so exactly one of them shows.
    reward->SetActive(!isOpened);
    takenMark->SetActive(isOpened);
    effect->SetActive(isReady);
    animateShakeBox->SetEnabled(isReady);
    rewardBtn->SetInteractable(isReady);
}

void TimeAttackReward::PlayOpen() {
    animateShakeBox->SetEnabled(false);
    coin->SetLocalPosition({kCoinRest, 0});
    // Shrunk to nothing before it is switched on, or the coin would show at full size during the
    // crouch.
    coin->SetScale(0);
    coin->SetActive(true);

    Object& lid = giftBoxTop->Owner();
    // The crouch takes 0.5 s; then the light goes out and the sparkles start. The joined tweens
    // all run beside the box's spring back, for 0.45 s, so the whole opening lasts 0.95 s.
    opening = Sequence(Owner())
                  .Append(Tween::Scale(*box, kCrouch, kLidDelay))
                  .AppendCallback([this] {
                      effect->SetActive(false);
                      sparkles->Play();
                  })
                  .Append(Tween::Scale(*box, 1, kBurstTime).SetEase(Ease::OutElastic))
                  .Join(Tween::LocalMove(lid, kLidFlown, kBurstTime))
                  .Join(Tween::Rotate(lid, kLidTilt, kBurstTime))
                  .Join(Tween::Fade(*giftBoxTop, 0, kBurstTime).SetEase(Ease::InCubic))
                  .Join(Tween::Scale(*coin, 1, kBurstTime).SetEase(Ease::OutBack))
                  .Join(Tween::LocalMoveY(*coin, kCoinRisenY, kBurstTime).SetEase(Ease::OutBack));
}
