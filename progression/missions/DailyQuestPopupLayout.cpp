/*
 * Builds the missions dialog once: two tab buttons, a scrolling list under each and one timer
 * label for both. Each row's events are wired here to the dialog's handlers, while the quests
 * themselves are filled in later, on opening. The tabs must exist before the lists, because the
 * weekly list hangs its badge on its tab.
 */
#include "engine/ui/scroll/ScrollView.h"
#include "progression/missions/DailyQuest.h"
#include "progression/missions/DailyQuestPopup.h"
#include "progression/missions/WeeklyQuest.h"
#include "progression/quests/WeeklyQuestRules.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr Vec2 kTabSize{264, 72};
// The left tab mirrors this x. At 264 wide and centred on -138 and 138, the tabs leave a gap of 12
// between them.
constexpr Vec2 kRightTab{138, 318};
constexpr float kListTop = 270;
constexpr float kListBottom = -342;

}  // namespace

void DailyQuestPopup::BuildLayout() {
    Object& panel = AddPanel("Dailies", kPanelSize);
    // The starting colours match the dailies tab; ShowTab() sets them again on every opening.
    dailiesTab = GameButton::Text(panel, HANDLER(OnClickDailes), ButtonColor::Aqua, "Dailies",
                                  {-kRightTab.x, kRightTab.y}, kTabSize, "quest_dailies");
    weekliesTab = GameButton::Text(panel, HANDLER(OnClickWeeklies), ButtonColor::Cream, "Weeklies", kRightTab,
                                   kTabSize, "menu_weeklies");
    AddDailies(panel);
    AddWeeklies(panel);
    timer = Label::Create(panel, {}, Theme::kBody.Sized(27), {0, -368}, {340, 40});
    AddCloseButton();
}

void DailyQuestPopup::AddDailies(Object& panel) {
    dailiesScrollView = AddList(panel, "dailies", kListTop, kListBottom);
    Object& contents = dailiesScrollView->content->Owner();
    for (int slot = 0; slot < kDailyQuestCount; ++slot) {
        auto& row = GoalRow::Create<DailyQuest>(contents, "DailyQuest");
        // The slot is captured by value and stays right for good, since daily row n always shows
        // quest n.
        row.onClickGet.Add(*this, [this, slot] { OnClickGetDaily(slot); });
        row.onClickRefresh.Add(*this, [this, slot] { OnClickRefresh(slot); });
        dailyQuests.emplace_back(row);
    }

    // Created after the rows, so that it follows them in the same content and scrolls along.
    Object& hint = UiRect::Create(contents, "hint", {}, {GoalRow::kSize.x, 178}).Owner();
    Parts::Picture(hint, "mascot_wink", {-164, 0}, 164);
    Label::Create(hint, "Bubbles count when you clear a new level.", Theme::kBody.Sized(28), {84, 0},
                  {300, 120});
}

void DailyQuestPopup::AddWeeklies(Object& panel) {
    weekliesScrollView = AddList(panel, "weeklies", kListTop, kListBottom);
    for (int i = 0; i < WeeklyQuestRules::kQuestsPerWeek; ++i) {
        auto& row = GoalRow::Create<WeeklyQuest>(weekliesScrollView->content->Owner(), "WeeklyQuest");
        // Captures the row and not an index: the weekly rows are sorted anew on each refill, so
        // the quest has to be read at the moment of the click.
        row.onClickGet.Add(*this, [this, &row] { OnClickGetWeekly(row.quest); });
        weeklyQuests.emplace_back(row);
    }
    // Sits near a corner of the tab's face: 264 / 2 - 24 = 108 across and -72 / 2 + 8 = -28 down.
    achievedCount = Parts::Badge(weekliesTab->Face(), {}, {kTabSize.x / 2 - 24, -kTabSize.y / 2 + 8}, 60);
}
