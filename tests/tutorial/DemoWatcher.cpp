/*
 * Plays a tutorial demo in a test world and records its board as text at the start of every round
 * and after each shot. `ShipDemoBoards` puts the board package where the world looks for assets,
 * so it has to come before `Watch`. `Watch` starts the script once, then steps frames through
 * `WatchShot`, which takes the return of the demo's hand as the end of a shot.
 */
#include "tests/tutorial/DemoWatcher.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/system/Folders.h"
#include "tests/puzzle/support/BoardText.h"
#include "tutorial/demo/DemoScript.h"
#include "tutorial/demo/TutorialPuzzleCtrl.h"

namespace {

constexpr int kLongestShot = 600;

TutorialPuzzleCtrl& AddDemo() {
    Object& object = Object::Create("Demo");
    object.SetLocalPosition({0.3f, 4.7f, 0});
    object.SetScale(1.13f);
    return object.Add<TutorialPuzzleCtrl>();
}

}  // namespace

void ShipDemoBoards(TestWorld& world) {
    const std::string path = "/Data/Packages/tutorial_package.txt";
    std::ostringstream text;
    text << std::ifstream(Folders::Assets() + path).rdbuf();
    world.files->Replace("/assets" + path, text.str());
    // The catalogue is read along with them.
    world.files->Replace("/assets/Data/Packages/packages.txt",
                         R"({"array":[{"key":"p","name":"p","levels":"p"}]})");
    world.files->Replace("/assets/Data/difficulty.txt", R"({"array":[]})");
}

DemoWatcher::DemoWatcher(TestWorld& world) : demo(AddDemo()), world(world) {}

std::vector<DemoWatcher::Loop> DemoWatcher::Watch(std::string_view script, int loops) {
    // One start serves all the rounds. The later ones are the demo's own repeats, so a round's
    // start board is read in the very frame in which the previous shot ended.
    if (!demo.PlayTutorial(script)) throw std::runtime_error("The demo does not start");
    std::vector<Loop> seen(loops);
    for (Loop& loop : seen) {
        loop.start = BoardText::Of(demo.Grid());
        loop.afterShots.resize(DemoScript::Find(script)->shots.size());
        for (std::string& board : loop.afterShots) board = WatchShot();
    }
    return seen;
}

std::string DemoWatcher::WatchShot() {
    const Object& hand = *demo.Owner().Find("Hand");
    for (int frame = 0; frame < kLongestShot; ++frame) {
        // The board is read before the frame is stepped, because the frame that brings the hand
        // back may already change it. A hand still showing must first go away, so no text is made
        // for it.
        const bool wasAway = !hand.IsActiveSelf();
        std::string board = wasAway ? BoardText::Of(demo.Grid()) : "";
        world.Frames();
        if (wasAway && hand.IsActiveSelf()) return board;
    }
    throw std::runtime_error("The hand does not come back");
}

int DemoWatcher::HeldCount() const {
    return static_cast<int>(std::ranges::count_if(demo.Owner().GetAllBelow<Brindle::BRRecycleItem>(),
                                                  &Brindle::BRRecycleItem::IsOccupied));
}
