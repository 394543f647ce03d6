/*
 * Each call goes straight to DailyQuestManager. Icon and FlightCanvas use its instance directly,
 * so Create must have run first, while Collect reaches the instance only when a quest takes the
 * bubble.
 */
#pragma once

#include "engine/ui/Image.h"
#include "progression/quests/DailyQuestBanner.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/DailyQuestTile.h"
#include "puzzle/QuestLink.h"

// Carries what the puzzle reports to the daily quests and their banner.
class DailyQuestLink : public QuestLink {
public:
    int Collect(BubbleType type, int color) override { return DailyQuestManager::Collect(type, color); }
    Image* Icon(int slot) override { return DailyQuestManager::Instance()->banner->Tile(slot).icon; }
    Object* FlightCanvas() override { return &DailyQuestManager::Instance()->Owner(); }
    void AnimateHideUI() override { DailyQuestManager::AnimateHideUI(); }
    void AnimateShowUI() override { DailyQuestManager::AnimateShowUI(); }
};
