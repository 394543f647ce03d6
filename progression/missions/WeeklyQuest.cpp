/*
 * Fills a weekly quest's row and keeps the quest, which the claim handler reads on a click.
 */
#include "progression/missions/WeeklyQuest.h"

#include <fmt/core.h>

void WeeklyQuest::SetData(const WeeklyQuestData& shown) {
    quest = shown;
    picture->SetSprite(quest.sprite);
    SetTexts(quest.title);
    bar->Set(quest.collect, quest.target);
    SetReward(quest.rewardItem, fmt::format("X{}", quest.rewardCount));
    SetState(quest.State());
}
