#pragma once

#include "engine/core/Object.h"
#include "progression/quests/DailyQuestBanner.h"

class GoalBar;
class Image;
class Label;

// One quest on the daily-quest banner: its picture and what this level has counted for it.
class DailyQuestTile : public Component {
public:
    static DailyQuestTile& Create(Object& banner, DailyQuestBanner::Place place, int slot);
    // A dark disc behind a quest's picture, without which ice, cloud and the like are lost on cream.
    static void AddPlate(const UiRect& picture);

    void SetQuest(const DailyQuestData& quest);
    void SetCollectCount(int count);

    Handle<Image> icon;
    // Only in the clear dialog.
    Handle<GoalBar> bar;

private:
    Handle<Label> collectCount;
    Handle<Object> objClear;
    // Shown while the quest waits to be claimed; only in the clear dialog.
    Handle<Object> readyEffect;
    Handle<Component> readyPulse;
};
