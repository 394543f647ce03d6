#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "progression/achievements/AchievementTable.h"

// The preferences store these numbers.
enum class STATE { TRACKING = 0, ACHIEVED = 1, REWARDED = 2 };

// One achievement. It tests nothing itself: whoever knows the count broadcasts its request, and hearing that
// achieves it. Its state lives in the preferences and only ever rises.
class Achievement : public Component {
public:
    static constexpr std::string_view SAVE_KEY_PREFIX = "ACHIEVEMENT_";

    Achievement(const AchievementInfo& info, int index);

    const AchievementInfo& Info() const { return info; }
    std::string_view ID() const { return info.id; }
    std::string_view Title() const { return info.title; }
    std::string_view Description() const { return info.description; }
    std::string_view ItemName() const { return info.itemName; }
    int RewardCount() const { return info.rewardCount; }
    std::string Key() const;
    // The broadcast that achieves it.
    std::string Request() const;
    // Its place in the dialog, and the number by which analytics knows its reward.
    int ListKey() const { return groupIndex * 100 + index; }

    STATE State() const;
    // Ignored unless it is higher than the stored state.
    void SetState(STATE value);

    void BeginTracking();
    void EndTracking();

    const int groupIndex;
    const int index;
    Event<Achievement&, STATE> OnChangeState;

private:
    void OnEnable() override;
    void OnClear() { SetState(STATE::ACHIEVED); }

    const AchievementInfo& info;
};
