#pragma once

#include "progression/modes/ModeLevel.h"
#include "widgets/GameButton.h"

class ParticleSystem;

// The gift box of one level of the daily challenge. It wiggles once it is earned, and only then takes a tap.
class TimeAttackReward : public Component {
public:
    // From PlayOpen until the lid flies off.
    static constexpr float kLidDelay = 0.5f;

    static TimeAttackReward& Create(Object& parent, ButtonAction action, int boxIndex, Vec2 position);

    void SetData(ModeState state);
    // The lid flies off and the coin rises. It stays so until the next SetData.
    void PlayOpen();

    // With the light behind it.
    Handle<Object> coin;

private:
    Handle<GameButton> rewardBtn;
    Handle<Object> box;
    Handle<Image> giftBoxTop;
    Handle<Object> reward;
    Handle<Object> takenMark;
    Handle<Object> effect;
    Handle<ParticleSystem> sparkles;
    Handle<Component> animateShakeBox;
    Tween opening;
};
