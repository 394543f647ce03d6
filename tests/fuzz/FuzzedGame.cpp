/*
 * Plays the game in simulated time for the fuzz targets. The constructor starts the program up and
 * marks levels as cleared, and Start brings the game through its loading. GoTo and Visit then
 * change pages and use dialogs, each stepping the world until what it began has had time to
 * finish.
 */
#include "tests/fuzz/FuzzedGame.h"

#include "data/levels/PackageData.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "screens/Director.h"
#include "screens/Game.h"
#include "widgets/Dialog.h"

using Brindle::BRPageManager;

namespace {

constexpr int kCleared = 105;
constexpr float kLoadingTime = 2.5f;
constexpr float kPageTime = 1.3f;
constexpr float kDialogTime = 0.6f;
constexpr float kRewardTime = 2;

}  // namespace

FuzzedGame::FuzzedGame() : PlayerWorld(kLevelCount / PackageData::kLevelCount) {
    StartUp();
    Director::MarkCleared(kCleared);
}

void FuzzedGame::Start() {
    StartGame({});
    Pass(kLoadingTime);
}

void FuzzedGame::GoTo(std::string_view page, std::any param) {
    BRPageManager::Change(page, std::move(param));
    Pass(kPageTime);
}

void FuzzedGame::Visit(std::string_view dialog, std::string_view button, std::any param) {
    Dialog::Open(dialog, std::move(param));
    Pass(kDialogTime);
    PressAll(button);
    // Hidden in any case, since the buttons may have left it open.
    Brindle::BRPopupManager::Hide(dialog);
    Pass(kDialogTime);
}

void FuzzedGame::PressAll(std::string_view button) {
    const std::vector<GameButton*> found = World::Current().Root().GetAllBelow<GameButton>();
    // A press can destroy buttons that are still to come, and a handle then turns null. Buttons
    // that appear during the presses are not pressed.
    std::vector<Handle<GameButton>> buttons;
    for (GameButton* candidate : found)
        if (candidate->Owner().Name() == button) buttons.emplace_back(*candidate);
    for (GameButton* target : buttons) {
        if (!target || !target->IsLive() || !target->IsInteractable()) continue;
        target->onClick();
        Pass(kRewardTime);
    }
}

// In the longest frames that there are, to get through more inputs.
void FuzzedGame::Pass(float seconds) {
    // Time passes in whole frames, so the last step may run past `seconds`.
    for (; seconds > 0; seconds -= World::kLongestFrame) World::Current().Step(World::kLongestFrame);
}
