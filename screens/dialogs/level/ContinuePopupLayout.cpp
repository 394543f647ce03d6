/*
 * Builds the widgets that ContinuePopup switches on and off later, so it must run before
 * OnWillEnter uses the handles. The default and the quest contents fill the same part of the
 * panel, and only one group is active at a time.
 */
#include <fmt/core.h>

#include "data/ads/AdManagerInterface.h"
#include "framework/effects/WatchAdAnimation.h"
#include "progression/quests/DailyQuestBanner.h"
#include "screens/dialogs/level/ContinuePopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void ContinuePopup::BuildLayout() {
    AddWallet();
    Object& panel = AddPanel("Out of Moves", {570, 640});
    panel.GetRect()->SetAnchoredPosition({0, 56});

    defaultContents = Parts::Group(panel, "defaultContents");
    Parts::ExtraMoves(*defaultContents, 5, {0, 104}, 170);
    Label::Create(*defaultContents, "Don't give up now!\nPlay on with 5 more moves.", Theme::kBody, {0, -80},
                  {470, 90});

    dailyQuestContents = Parts::Group(panel, "dailyQuestContents");
    Parts::ExtraMoves(*dailyQuestContents, 5, {0, 172}, 110);
    Label::Create(*dailyQuestContents,
                  "Play on with 5 more moves,\nor lose this mission progress:", Theme::kBody.Sized(28),
                  {0, 56}, {480, 76});
    banner = DailyQuestBanner::Create(*dailyQuestContents, DailyQuestBanner::Place::ContinuePopup, {0, -66});

    // The label comes from the constant that OnClickOK charges, so the two cannot drift apart.
    GameButton::Text(panel, HANDLER(OnClickOK), ButtonColor::Green, std::to_string(kItemPrice), {0, -210},
                     GameButton::kWide, "item_coin");
    AddCloseButton();

    // The button belongs to the window, below the panel: the panel's bottom edge is at 56 - 320 =
    // -264, and the button's top at -334 + 46 = -288.
    watchAndPlay = GameButton::Text(Window(), HANDLER(OnClickWatchAd), ButtonColor::Gold,
                                    fmt::format("Get {} coins", AdManagerInterface::watchVideoPrice),
                                    {0, -334}, {400, 92}, "icon_video")
                       .Owner();
    watchAndPlay->Add<Brindle::WatchAdAnimation>();
}
