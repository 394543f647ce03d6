/*
 * Creates the widgets that the popup's other methods fill, move and switch on and off. BuildLayout
 * makes the panel and calls BuildStars and BuildChest on the way; the order of creation decides
 * what overlaps what. The remaining helpers arrange the buttons: Next with or without replay, and
 * the claim with or without a video.
 */
#include "engine/draw/ParticleSystem.h"
#include "progression/quests/DailyQuestBanner.h"
#include "puzzle/hud/Mission.h"
#include "screens/dialogs/clear/ClearPopup.h"
#include "screens/dialogs/clear/RewardChest.h"
#include "widgets/ItemCounterRow.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr float kButtonsY = -210;
constexpr float kClaimY = -220;

}  // namespace

void ClearPopup::BuildLayout() {
    Object& panel = AddPanel({}, {560, 640});
    panel.GetRect()->SetAnchoredPosition({0, 64});
    score =
        Label::Create(Parts::Well(panel, {0, 0}, {300, 80}), {}, Theme::kHeading.Sized(52), {}, {270, 64});
    // After the score, which a swelling star overlaps.
    BuildStars(panel);
    mission = Mission::Create(panel, {-196, 232});

    basicForm = Parts::Group(panel, "basicForm", {0, -96});
    // Slim enough that the first tenth reaches past the round end of an empty bar.
    progress = Parts::ProgressBar(*basicForm, {-34, 0}, {380, 26}, "progress_fill_aqua");
    Parts::Picture(*basicForm, "chest_wood_closed", {176, 8}, 92);
    // Sits at the same place as basicForm, since SetUI shows just one of the two.
    timeAttackForm =
        Label::Create(panel, "You beat the clock!", Theme::kHeading, {0, -96}, {460, 56}).Owner();

    btnRetry =
        GameButton::Icon(panel, HANDLER(OnClickReplay), ButtonColor::Aqua, "icon_retry", {-172, kButtonsY});
    // Its position is left open because ShowReplayButton sets it on each opening.
    btnNext = GameButton::Text(panel, HANDLER(OnClickNext), ButtonColor::Green, "Next", {}, {320, 100});
    AddCloseButton();

    banner = DailyQuestBanner::Create(Window(), DailyQuestBanner::Place::ClearPopup, {0, -338});
    banner->Owner().SetName("OnClickDailyQuest");
    banner->Owner().Add<Button>().onClick.Add([this] { OnClickDailyQuest(); });

    BuildChest();
    coins = AddCoinCounter();
    inventory = AddCounterRow();
}

void ClearPopup::BuildStars(Object& panel) {
    struct Place {
        Vec2 position;
        float size;
        float tilt;
    };
    // Left, middle, right, which is also the order in which the stars appear.
    constexpr Place kPlaces[kStarCount] = {
        {{-148, 126}, 130, 12}, {{0, 160}, 164, 0}, {{148, 126}, 130, -12}};
    Parts::Shine(panel, kPlaces[1].position - Vec2(0, 24), 280);
    // All the empty outlines come before the first filled star, so a star that swells to twice its
    // size is not covered by its neighbour's outline.
    for (const Place& place : kPlaces)
        Parts::Picture(panel, "star_empty", place.position, place.size).Owner().SetRotation(place.tilt);
    for (int i = 0; i < kStarCount; ++i) {
        stars[i] = Parts::Picture(panel, "star", kPlaces[i].position, kPlaces[i].size).Owner();
        stars[i]->SetRotation(kPlaces[i].tilt);
        particle[i] = Parts::Sparkles(panel, kPlaces[i].position, kPlaces[i].size);
    }
}

void ClearPopup::BuildChest() {
    // The claim buttons are children of the chest's object, so CloseChest hides them together with
    // it.
    rewardbox = RewardChest::Create(Surround());
    Object& box = rewardbox->Owner();
    btnTripleReward = GameButton::Text(box, HANDLER(OnClickTripleReward), ButtonColor::Gold, "Claim x3",
                                       {0, kClaimY}, GameButton::kWide, "icon_video");
    btnClaim = GameButton::Text(box, HANDLER(OnClickClaim), ButtonColor::Green, "Claim", {}, {280, 88});
    btnClaimForTreasureHunt = GameButton::Text(box, HANDLER(OnClickClaimForTreasureHunt), ButtonColor::Green,
                                               "Claim", {0, kClaimY});
}

void ClearPopup::ShowReplayButton(bool isShown) {
    btnRetry->Owner().SetActive(isShown);
    // Next moves 62 to the right to make room for replay, and is centred when alone.
    btnNext->GetRect().SetAnchoredPosition({isShown ? 62 : 0, kButtonsY});
}

void ClearPopup::ShowClaimButtons(bool withVideo) {
    btnTripleReward->Owner().SetActive(withVideo);
    btnClaim->Owner().SetActive(true);
    btnClaim->Owner().SetScale(withVideo ? 1 : 1.2f);
    // Without a video the plain claim takes the video button's place at -220 and is a fifth
    // larger; with one it sits 112 lower, at -332.
    btnClaim->GetRect().SetAnchoredPosition({0, withVideo ? kClaimY - 112 : kClaimY});
}

void ClearPopup::HideClaimButtons() {
    // Covers the buttons of both kinds of chest, so none left on from an earlier opening shows
    // while the box is still opening.
    for (const auto& button : {btnClaim, btnTripleReward, btnClaimForTreasureHunt})
        button->Owner().SetActive(false);
}
