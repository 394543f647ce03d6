/*
 * Turns music and effects on and off through BRSound, which holds the state that every instance
 * shares. SetBtn redraws from it after each press and whenever the component is enabled, so a
 * change made in one dialog shows in the other.
 */
#include "screens/dialogs/menus/SoundSwitches.h"

#include "data/AppState.h"
#include "framework/BRSound.h"
#include "widgets/Theme.h"

using Brindle::BRSound;

SoundSwitches::SoundSwitches(Vec2 musicPosition, Vec2 soundPosition)
    : musicPosition(musicPosition), soundPosition(soundPosition) {}

void SoundSwitches::OnCreate() {
    bgm = AddSwitch(Owner(), HANDLER(OnClickSettingBgm), "icon_bgm_on", "Music", musicPosition);
    sfx = AddSwitch(Owner(), HANDLER(OnClickSettingSfx), "icon_sfx_on", "Sound", soundPosition);
}

// The caption sits 80 below the button's centre: a switch at (-154, 196) has its caption at (-154,
// 116).
GameButton& SoundSwitches::AddSwitch(Object& parent, ButtonAction action, std::string_view icon,
                                     std::string_view caption, Vec2 position) {
    Label::Create(parent, caption, Theme::kHeading.Sized(26), position - Vec2(0, 80), {150, 34});
    return GameButton::Icon(parent, std::move(action), ButtonColor::Aqua, icon, position, 112);
}

void SoundSwitches::OnClickSettingBgm() {
    BRSound::SetEnableBGM(!BRSound::EnableBGM());
    PlayButtonSound();
    // Called after either change, on or off, once the new setting is in place.
    AppState::PlayBGM("bgm");
    SetBtn();
}

// The click comes after the switch, so it is heard only when sound has been turned on.
void SoundSwitches::OnClickSettingSfx() {
    BRSound::SetEnableSFX(!BRSound::EnableSFX());
    PlayButtonSound();
    SetBtn();
}

// Needs both handles, so OnCreate must have run before.
void SoundSwitches::SetBtn() {
    bgm->icon->SetSprite(BRSound::EnableBGM() ? "icon_bgm_on" : "icon_bgm_off");
    bgm->SetColor(BRSound::EnableBGM() ? ButtonColor::Aqua : ButtonColor::Dusk);
    sfx->icon->SetSprite(BRSound::EnableSFX() ? "icon_sfx_on" : "icon_sfx_off");
    sfx->SetColor(BRSound::EnableSFX() ? ButtonColor::Aqua : ButtonColor::Dusk);
}
