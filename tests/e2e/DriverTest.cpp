/*
 * Feeds command scripts to a Driver over a small scene of overlapping buttons and checks what gets
 * clicked, reported or kept. The driver receives the scene as a callback, and a click on a button
 * appends that button's text to one list, which the tests compare. The buttons are placed so that
 * one is hidden, one is partly hidden and one is out of view.
 */
#include "tools/driver/Driver.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The driver's own commands, on a few buttons in place of the game.
class DriverCommands : public testing::Test {
protected:
    void AddButton(Object& parent, const std::string& name, const std::string& text, Vec2 position,
                   Vec2 size = {200, 80}) {
        Object& button = UiRect::Create(parent, name, position, size).Owner();
        // The text is captured by copy because the parameter is gone by the time of a click.
        button.Add<Button>().onClick.Add([this, text] { clicks.push_back(text); });
        Label::Create(button, text, {});
    }

    void BuildScene() {
        // Later siblings lie in front. Cover hides Under whole, while Peeking, as wide as Cover
        // but 100 further left, keeps a strip that a tap can reach.
        Object& canvas = Object::Create("Canvas").Add<Canvas>(0).Owner();
        AddButton(canvas, "OnClickOk", "Lower", {0, 400});
        AddButton(canvas, "OnClickOk", "Play <color=#ff0000>on</color>", {0, 200});
        AddButton(canvas, "OnClickUnder", "Under", {0, 0});
        AddButton(canvas, "OnClickPeeking", "Peeking", {-100, 0}, {300, 80});
        AddButton(canvas, "OnClickCover", "Cover", {0, 0}, {300, 100});
        AddButton(canvas, "OnClickFar", "Far", {0, 900});
        AddButton(UiRect::Create(canvas, "QuitPopup").Owner(), "OnClickQuit", "Quit", {0, -350}, {600, 300});
    }

    // Declared before the driver, so the click handlers' list is there before the scene and
    // outlives it.
    std::vector<std::string> clicks;
    Driver driver{{.scene = [this] { BuildScene(); }}};
};

TEST_F(DriverCommands, TapsReachTheTopmostControlByNameLabelOrPoint) {
    // Both OnClickOk buttons match the name, and the tap goes to Play, the one in front. "Play on"
    // finds it by its label without the colour markup, and the point 320 168 lands on Lower.
    driver.Run("tap OnClickOk\n\n# a comment\n tap Play on \r\ntap Peeking\npress 320 168\nrelease");
    EXPECT_THAT(clicks, ElementsAre(HasSubstr("Play"), HasSubstr("Play"), "Peeking", "Lower"));
}

TEST_F(DriverCommands, ACommandThatCannotBeCarriedOutNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Nothing", "no control \"Nothing\""},
        {"tap Under", "covered"},
        {"tap Far", "off screen"},
        {"dance", "no such command"},
        {"press 1", "expected press X Y"},
        {"release now", "expected release"},
        {"wait 1s", "\"1s\""},
        {"wait nan", "\"nan\""},
        {"wait -1", "negative"},
        {"monkey 1.5", "\"1.5\""},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT([&] { driver.Run(std::string("wait 0\n") + line + "\ntap Cover"); },
                    ThrowsMessage<DriverError>(AllOf(HasSubstr("line 2"), HasSubstr(reason))));
    EXPECT_THAT([&] { driver.Run("background\ntap Cover"); },
                ThrowsMessage<DriverError>(HasSubstr("background")));
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(DriverCommands, StateListsWhatIsInView) {
    Log::Error("An error that this test expects");
    const auto state = nlohmann::json::parse(driver.Run("state"));
    EXPECT_THAT(state["labels"], ElementsAre("Lower", "Play on", "Under", "Peeking", "Cover", "Quit"));
    // Controls are listed front to back and leave out the covered Under, whose label is still
    // listed above. Far is in neither list.
    EXPECT_THAT(state["controls"],
                ElementsAre("OnClickQuit", "OnClickCover", "OnClickPeeking", "OnClickOk", "OnClickOk"));
    EXPECT_EQ(state["errors"], 1);
}

TEST_F(DriverCommands, TheCalendarAndTheDataOutlastARestart) {
    driver.Run("clock +26\nclock -0.5\nwait 10\nbackground\nwait 20\nforeground");
    EXPECT_NEAR(World::Time(), 10, 0.1);
    Preferences::SetInt("Kept", 7);
    driver.Restart();
    // From 10:00 on 2 March, 26 - 0.5 hours lead to 11:30 on 3 March, and the two waits add 30
    // seconds. World time shows 10 because the 20 seconds in the background do not count there.
    EXPECT_EQ(DateTime::Now().ToString(), "20260303113030");
    EXPECT_EQ(Preferences::GetInt("Kept"), 7);
}

TEST_F(DriverCommands, AWaitGivesUpWhenNothingChanges) {
    EXPECT_THAT([&] { driver.WaitUntil("the tide", [] { return false; }); },
                ThrowsMessage<DriverError>(HasSubstr("the tide")));
    EXPECT_NEAR(World::Time(), 125, 5);
}

TEST_F(DriverCommands, TheMonkeyTapsAllButQuit) {
    // Quit is by far the largest button, 600 by 300, so its absence is no accident of where the
    // taps fall.
    driver.Run("monkey 3000");
    EXPECT_THAT(clicks, testing::AllOf(testing::IsSupersetOf({"Lower", "Peeking", "Cover"}),
                                       testing::Not(testing::Contains("Quit"))));
}

}  // namespace
