/*
 * Builds a daily quest's row on top of the common goal card and fills it from the quest's data.
 */
#include "progression/missions/DailyQuest.h"

#include <fmt/core.h>

#include "data/player/ItemInfo.h"
#include "progression/quests/DailyQuestTile.h"

void DailyQuest::OnCreate() {
    GoalRow::OnCreate();
    DailyQuestTile::AddPlate(picture->GetRect().SetSize(Vec2(64)));
    GameButton& refresh = GameButton::Text(Owner(), HANDLER(OnClickRefresh), ButtonColor::Aqua, "New",
                                           kButtonPosition, kButtonSize, "icon_video");
    // Takes the claim button's position and size, so the two must not show together.
    openButton = refresh.Owner();
}

void DailyQuest::SetData(int index, const DailyQuestData& quest) {
    picture->SetSprite(quest.SpriteName());
    SetTexts(quest.Title());
    bar->Set(quest.count, quest.target);
    // The coins depend on the slot, not on the quest in it.
    SetReward(ItemId::kCoin, fmt::format("x{}", kDailyQuestCoins[index]));
    SetState(quest.State());
}
