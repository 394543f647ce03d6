#pragma once

#include "widgets/GameButton.h"

// The music and sound switches of the pause and settings dialogs.
class SoundSwitches : public Component {
public:
    SoundSwitches(Vec2 musicPosition, Vec2 soundPosition);

    // A button of their look, with its caption on cream.
    static GameButton& AddSwitch(Object& parent, ButtonAction action, std::string_view icon,
                                 std::string_view caption, Vec2 position);

private:
    void OnCreate() override;
    void OnEnable() override { SetBtn(); }
    void OnClickSettingBgm();
    void OnClickSettingSfx();
    void SetBtn();

    Vec2 musicPosition;
    Vec2 soundPosition;
    Handle<GameButton> bgm;
    Handle<GameButton> sfx;
};
