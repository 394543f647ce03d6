/*
 * Builds the dialog's fixed parts, its rows and the closing credits. BuildLayout sets the list and
 * the counter that SetUI fills, so it has to run before the dialog is entered.
 */
#include "engine/ui/scroll/ScrollView.h"
#include "progression/achievements/AchievementItem.h"
#include "progression/achievements/AchievementPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr std::string_view kCredits =
    "Dosis, by Edgar Tolentino, Pablo Impallari\nand Igino Marini: SIL Open Font License 1.1\n\n"
    "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer: zlib\n"
    "fmt, GLM, nlohmann/json, stb, Dear ImGui: MIT\n"
    "CLI11: BSD 3-Clause\n"
    "libcurl: curl license\n"
    "Nettle: GNU LGPL 3";

void AddLicense(Object& list) {
    // The card takes the rows' width. Its credits box, 240 high around -22, reaches up to 98 and
    // so stays below the heading at 124.
    constexpr Vec2 kSize{GoalRow::kSize.x, 330};
    Object& card = Image::Create(list, "panel_card", {}, kSize).Owner();
    card.SetName("License");
    Label::Create(card, "License", Theme::kHeading.Sized(32), {0, 124});
    Label::Create(card, kCredits, Theme::kNote.Sized(22), {0, -22}, {kSize.x - 32, 240});
}

}  // namespace

void AchievementPopup::BuildLayout() {
    Object& panel = AddPanel("Awards", kPanelSize);
    Parts::Picture(panel, "menu_awards", {-52, 334}, 50);
    achievedCount =
        Label::Create(panel, {}, Theme::kHeading.Sized(34).Aligned(TextAlign::Left), {42, 334}, {120, 44});
    list = AddList(panel, "achievements", 302, -386);
    AddCloseButton();
}

// SetUI calls this only while there are no rows, so the credits are added once, after the last
// row.
void AchievementPopup::AddRows(std::size_t count) {
    Object& contents = list->content->Owner();
    while (missionUI.size() < count) {
        auto& row = GoalRow::Create<AchievementItem>(contents, "AchievementItem");
        // The achievement is looked up at the click, not when the row is made, because sorting can
        // give the row another one.
        row.onClickGet.Add(*this, [this, &row] { OnClickGet(*row.achievement); });
        missionUI.emplace_back(row);
    }
    AddLicense(contents);
}
