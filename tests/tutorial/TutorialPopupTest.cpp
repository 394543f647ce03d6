/*
 * Checks that the tutorial popup shows its message and demo, stops the demo when closed or hidden,
 * and reports the closing once, after a delay. Each test shows a tutorial by level, lets the
 * world's time run, and compares the label texts and the numbers that the callback put in
 * `closed`.
 */
#include "tutorial/TutorialPopup.h"

#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/tutorial/DemoWatcher.h"
#include "tutorial/demo/TutorialPuzzleCtrl.h"

using namespace testing;

namespace {

class TutorialDialog : public Test {
protected:
    // The members are built before this body runs, so the boards arrive after the popup is created
    // but before any `Show`.
    TutorialDialog() { ShipDemoBoards(world); }

    void Show(int level) {
        popup.Owner().SetActive(true);
        popup.Show(*TutorialInfo::GetTutorial(level, 0), {},
                   [this](const TutorialInfo::Tutorial& tutorial) { closed.push_back(tutorial.num); });
    }

    bool IsDemoRunning() const {
        // The controller must be found even while the popup is inactive, since a test hides it and
        // then asks; `front()` needs a list that is not empty.
        return popup.Owner().GetAllBelow<TutorialPuzzleCtrl>(true).front()->Grid().HasBubble();
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Label* label : popup.Owner().GetAllBelow<Label>()) texts.push_back(label->Text());
        return texts;
    }

    TestWorld world;
    TutorialPopup& popup = TutorialPopup::Create(Object::Create("Canvas").Add<Canvas>(0).Owner());
    std::vector<int> closed;
};

}  // namespace

TEST_F(TutorialDialog, StopsTheDemoAtOnceAndReportsOnceAMomentLater) {
    Show(1);
    EXPECT_TRUE(IsDemoRunning());
    popup.CloseTutorial();
    EXPECT_FALSE(IsDemoRunning());
    world.Frames(3);
    // This second close falls within the delay of the first and must not add a second report.
    popup.CloseTutorial();
    EXPECT_THAT(closed, IsEmpty());
    world.Wait(1);
    EXPECT_THAT(closed, ElementsAre(1));
}

TEST_F(TutorialDialog, HiddenByItsHostItLetsGoOfTheDemoAndCanBeShownAgain) {
    Show(9);
    world.Wait(1.6f);
    popup.Owner().SetActive(false);
    EXPECT_FALSE(IsDemoRunning());

    Show(3);
    // Level 3 has a message but no demo, so a bubble here would be left over from level 9.
    EXPECT_FALSE(IsDemoRunning());
    EXPECT_THAT(Texts(), ElementsAre("Tab to switch the bubbles.", "OK"));
    Show(4);
    EXPECT_TRUE(IsDemoRunning());
    EXPECT_THAT(Texts(), ElementsAre("Aim wall to bounce.", "OK"));
}

TEST_F(TutorialDialog, WithoutABoardItStillGivesItsMessage) {
    world.files->Replace("/assets/Data/Packages/tutorial_package.txt", R"({"array":[]})");
    Show(4);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("CoLevel4")));
    EXPECT_THAT(Texts(), ElementsAre("Aim wall to bounce.", "OK"));
    popup.CloseTutorial();
    world.Wait(1);
    EXPECT_THAT(closed, ElementsAre(4));
}
