/*
 * Checks single parts of the puzzle's display, each created on a bare object without a level. The
 * tests set a part's state directly, let time pass where it animates, and read back positions,
 * texts and which objects are active.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "puzzle/ScoreInfo.h"
#include "puzzle/hud/AnimateRemain.h"
#include "puzzle/hud/BubbleProgress.h"
#include "puzzle/hud/Item.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(StarBar, PlacesItsStarsByScoreAndStaysFullWithUnlimitedMoves) {
    TestWorld world;
    BubbleProgress& bar = BubbleProgress::Create(Object::Create("Hud"), {});
    const int scores[] = {1000, 2500, 5000};
    bar.Init(scores);
    // Stars stand at their share of the last score on a bar from -80 to 80: 1000 of 5000 is 0.2,
    // and -80 + 0.2 * 160 is -48.
    EXPECT_FLOAT_EQ(bar.stars[0]->GetRect().AnchoredPosition().x, -48);
    EXPECT_FLOAT_EQ(bar.stars[2]->GetRect().AnchoredPosition().x, 80);

    bar.SetProgress({.score = 2600, .star = 2});
    EXPECT_FLOAT_EQ(bar.fill->fillAmount, 0.52f);
    EXPECT_TRUE(bar.starsOn[1]->IsActiveSelf() && !bar.starsOn[2]->IsActiveSelf());

    bar.SetUnlimitedMoves();
    bar.SetProgress({.score = 2700, .star = 3});
    // The score alone would fill only 0.54.
    EXPECT_EQ(bar.fill->fillAmount, 1);
    bar.Init(scores);
    EXPECT_FALSE(bar.starsOn[0]->IsActiveSelf());
}

TEST(BoosterButton, ShowsItsCountAPlusALockOrThatItIsFree) {
    TestWorld world;
    Item& item = Item::Create(Object::Create("Bar"), "OnClickBomb", "item_bomb", {});
    // Joins the text of everything visible, so a comparison also fails when two signs show at
    // once.
    const auto look = [&](bool isUnlock, bool isUnlimit, int count) {
        item.SetItemActive(isUnlock, isUnlimit, count, 9);
        std::string shown;
        if (item.itemCountBg->IsActiveInHierarchy()) shown += item.itemCount->Text();
        if (item.itemUnlimit->IsActiveInHierarchy()) shown += "free";
        if (item.itemPlus->IsActiveInHierarchy()) shown += "+";
        if (item.itemLock->IsActiveInHierarchy()) shown += item.unlockText->Text();
        return shown;
    };
    EXPECT_EQ(look(true, false, 3), "3");
    EXPECT_EQ(look(true, false, 0), "+");
    EXPECT_EQ(look(true, true, 3), "free");
    EXPECT_EQ(look(false, false, 3), "Lv.9");
}

TEST(BoosterButton, OnlyAFirstHintStaysUp) {
    TestWorld world;
    Item& item = Item::Create(Object::Create("Bar"), "OnClickBomb", "item_bomb", {});
    item.SetArrow(false);
    // Comes while the first hint is still up, whose hiding must not take this one down.
    item.SetArrow(true);
    world.Wait(2);
    EXPECT_TRUE(item.arrow->IsActiveSelf());
    item.SetArrow(false);
    world.Wait(2);
    EXPECT_FALSE(item.arrow->IsActiveSelf());
}

TEST(MovesPulse, RestartsFromItsRestingScale) {
    TestWorld world;
    Label& moves = Label::Create(Object::Create("Hud"), "5", {});
    auto& pulse = moves.Owner().Add<AnimateRemain>(moves);
    // The second round starts with the label still enlarged to about 1.1, so it shows that the
    // scale is put back to 1 first.
    for (int start = 0; start < 2; ++start) {
        pulse.StartAnimation();
        EXPECT_EQ(moves.Owner().Scale().x, 1);
        world.Wait(0.9f + 0.45f);
        EXPECT_NEAR(moves.Owner().Scale().x, 1.1f, 0.01f);
    }
}

}  // namespace
