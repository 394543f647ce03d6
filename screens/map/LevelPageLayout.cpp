/*
 * Fills the level map page with its widgets in one pass, starting from the frame that AddFrame
 * makes. The map hangs under the page and reports its clicks to OnClickLevel, while the star
 * counter goes into the top bar and the menu tiles and mode buttons go into the bottom strip.
 * Handles to the counter, timers, padlock and markers are kept in the page's fields.
 */
#include "engine/draw/Camera.h"
#include "screens/map/LevelMap.h"
#include "screens/map/LevelPage.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr float kModeButtonSize = 92;

Label& AddStarCounter(Object& bar) {
    Image& pill = Image::Create(bar, "panel_dark", {380, 0}, {180, 50});
    pill.GetRect().SetAnchor(Anchor::kLeft);
    Parts::Picture(pill.Owner(), "star", {-66, 2}, 62);
    return Label::Create(pill.Owner(), "0", Theme::kLight.Sized(30), {24, 0}, {116, 40});
}

Label& AddTimer(GameButton& button) {
    Object& pill = Image::Create(button.Owner(), "panel_dark", {0, -58}, {104, 34}).Owner();
    return Label::Create(pill, {}, Theme::kCaption, {}, {94, 30});
}

}  // namespace

void LevelPage::BuildLayout() {
    // Sets camera, top and bottom, which the map, the star counter and the buttons below are built
    // on.
    AddFrame("backdrop_map");
    // A child of the page, not of the canvas: the canvas rides along with the camera, so a map in
    // it would never scroll.
    map = Owner().AddChild("map").Add<LevelMap>(*camera);
    map->onClickLevel.Add(*this, &LevelPage::OnClickLevel);
    starCount = AddStarCounter(*top);

    // The five places from -2 to 2 lie 124 apart, which puts the tiles at x -248 to 248.
    AddStoreButton(-2);
    AddMenuButton(HANDLER(OnClickDailyBonusPopup), "menu_bonus", "Bonus", -1);
    missions = AddMenuButton(HANDLER(OnClickDailyQuestPopup), "menu_missions", {}, 0);
    // The empty caption passed above adds no label, so this one is made here to keep its handle.
    dailyQuestTimer = missions->AddCaption({});
    lockDailyQuest = Parts::Picture(missions->Face(), "padlock", {24, -14}, 50).Owner();
    missionNoti = AddMarker(*missions);
    missionNoti->SetName("missionNoti");
    AddAchievementButton(1);
    AddMenuButton(HANDLER(OnClickIncompleteLevel), "menu_replay", "Replay", 2);

    GameButton& hunt = AddModeButton(HANDLER(OnClickTreasureHunt), "menu_treasure", Anchor::kTopLeft);
    treasureHunt = hunt.Owner();
    treasureHuntTimer = AddTimer(hunt);
    GameButton& challenge = AddModeButton(HANDLER(OnClickTimeAttack), "menu_timeattack", Anchor::kTopRight);
    timeAttackTimer = AddTimer(challenge);
    timeAttackNoti = AddMarker(challenge);
    timeAttackNoti->SetName("timeAttackNoti");
}

// Above a corner of the menu, beside the tiles.
GameButton& LevelPage::AddModeButton(ButtonAction action, std::string_view picture, Vec2 corner) {
    // Counted from the given corner, so x changes sign to lead inward. A corner other than
    // kTopLeft is treated as the right one.
    const Vec2 position{corner == Anchor::kTopLeft ? 58 : -58, 92};
    GameButton& button = GameButton::Round(bottom->Owner(), std::move(action), ButtonColor::Dusk, picture,
                                           position, kModeButtonSize);
    button.GetRect().SetAnchor(corner);
    button.icon->GetRect().SetSize(Vec2(76));
    return button;
}
