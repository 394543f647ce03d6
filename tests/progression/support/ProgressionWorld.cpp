/*
 * Builds the world the progression tests run in: PlayerWorld starts the game, then AddScene
 * supplies the managers and dialogs. Relaunch repeats both steps in that order.
 */
#include "tests/progression/support/ProgressionWorld.h"

#include "data/AppState.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/Progression.h"

namespace {

// Makes the 700 levels, 20 to a package.
constexpr int kPackageCount = 35;

}  // namespace

ProgressionWorld::ProgressionWorld(const std::string& version) : PlayerWorld(kPackageCount) {
    StartUp(version);
    AddScene();
}

void ProgressionWorld::Relaunch() {
    PlayerWorld::Relaunch();
    AddScene();
}

void ProgressionWorld::PassDays(int count) {
    // Moves only the device's clock; no frames run.
    device->now = device->now + count * DateTime::kDay;
}

void ProgressionWorld::ClearLevels(int first, int last, int stars) {
    // Both ends are included.
    for (int number = first; number <= last; ++number) AppState::GetLevel(number)->SetStarCount(stars);
}

void ProgressionWorld::AddScene() {
    Object& scene = Object::Create("Play");
    Object& popups = scene.AddChild("Popups");
    Progression::AddToScene(scene, popups);
    popups.Add<Brindle::BRPopupManager>();
}
