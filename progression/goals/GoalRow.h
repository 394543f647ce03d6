#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "progression/goals/GoalBar.h"
#include "progression/goals/RewardState.h"
#include "widgets/GameButton.h"

// The card of an achievement or a quest in its list: a picture, what is asked, how far the player has come,
// and the reward with its claim button. It only shows; its dialog pays.
class GoalRow : public Component {
public:
    static constexpr Vec2 kSize{524, 132};

    // A new last child of `list`.
    template <class Row>
    static Row& Create(Object& list, std::string name) {
        return UiRect::Create(list, std::move(name), {}, kSize).Owner().template Add<Row>();
    }

    Event<> onClickGet;

protected:
    // Where the claim button stands, and any other that takes turns with it.
    static constexpr Vec2 kButtonPosition{190, -20};
    static constexpr Vec2 kButtonSize{120, 64};

    void OnCreate() override;
    // Without a description the title has two lines to itself.
    void SetTexts(std::string_view heading, std::string_view detail = {});
    void SetReward(std::string_view item, std::string_view amount);
    void SetState(RewardState state);

    Handle<Image> picture;
    Handle<GoalBar> bar;
    // Shown in the claim button's place while the goal is open; most rows have none.
    Handle<Object> openButton;

private:
    void OnClickGet() const { onClickGet(); }

    Handle<Image> card;
    Handle<Label> title;
    Handle<Label> description;
    Handle<UiRect> reward;
    Handle<Image> rewardIcon;
    Handle<Label> rewardCount;
    Handle<Object> claimBtn;
    Handle<Object> clear;
};
