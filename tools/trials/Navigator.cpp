/*
 * Finds its way through the game by looking at what can be tapped, tapping one thing, waiting a
 * little and looking again. GoToMap, StartLevel and TapUntil differ only in their goal and in what
 * they tap. All of them run through Repeat, which holds the time limit and keeps taps off dialogs
 * that are still moving.
 */
#include "tools/trials/Navigator.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "framework/popups/BRPopupManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/ads/HouseCard.h"
#include "screens/play/PlayPage.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameState.h"
#include "tools/driver/View.h"

namespace {

constexpr double kPatienceSeconds = 180;
constexpr double kSecondsPerLook = 0.4;

// The page has been entered, and neither a popup nor a house ad lies over it.
bool IsPageUncovered() {
    return GameState::HasEnteredPage() && !Brindle::BRPopupManager::CurrentPopup() &&
           World::Current().Root().GetAllBelow<HouseCard>().empty();
}

}  // namespace

bool Navigator::IsOnMap() {
    return GameState::PageName() == "LevelPage" && IsPageUncovered();
}

bool Navigator::CanShoot() {
    const PlayPage* page = GameState::CurrentPlayPage();
    return page && page->puzzle->TakesInput() && IsPageUncovered();
}

void Navigator::GoToMap() {
    Repeat("the map", IsOnMap, [this] {
        // Ways out come before ways on, and pausing is tried only when neither can be tapped. One
        // tap is made per look, so a chain of dialogs is left step by step.
        if (!TapFirst({"OnClickCloseAd", "OnClickPlayOn", "OnClickBack", "OnClickQuit"}) && !TapWayOn())
            TapFirst({"OnClickPause"});
    });
}

void Navigator::StartLevel() {
    Repeat("a level", CanShoot, [this] {
        // The map may be covered again after a tap. IsOnMap is then false, and the next look
        // clears the way before another tile is tried.
        if (IsOnMap()) return TapTileOrScroll();
        TapWayOn();
    });
}

void Navigator::TapUntil(std::string_view goal, const std::function<bool()>& isThere, Controls preferred) {
    Repeat(goal, isThere, [&] {
        if (!TapFirst(preferred)) TapWayOn();
    });
}

void Navigator::Repeat(std::string_view goal, const std::function<bool()>& isThere,
                       const std::function<void()>& act) {
    const double deadline = World::Time() + kPatienceSeconds;
    while (!isThere()) {
        // Checked only after the goal, so arriving on the last look still counts.
        if (World::Time() > deadline) {
            nlohmann::json state = driver.State();
            state.erase("board");
            throw DriverError(fmt::format("there is no way to {} from {}", goal, state.dump()));
        }
        // A dialog that is still moving gets no tap, but the wait goes on, so one that never comes
        // to rest runs into the deadline too.
        if (!Brindle::BRPopupManager::CurrentPopup() || GameState::IsDialogAtRest()) act();
        driver.Wait(kSecondsPerLook);
    }
}

// The order of the names is their priority: the first that can be tapped wins, wherever it is on
// the screen. False means that nothing was tapped.
bool Navigator::TapFirst(Controls names) {
    const auto name =
        std::ranges::find_if(names, [this](std::string_view name) { return driver.CanTap(name); });
    if (name != names.end()) driver.Tap(*name);
    return name != names.end();
}

// The back key is left out: a phone may have none, so every way must be on the screen.
bool Navigator::TapWayOn() {
    return TapFirst({"OnClickCloseAd", "OnClickAccept", "OnClickClaim", "OnClickClaimForTreasureHunt",
                     "OnClickReward", "OnClickRestart", "OnClickClose"});
}

void Navigator::TapTileOrScroll() {
    const int newest = AppState::GetLastOpenedLevel().levelNumber;
    int best = 0;
    Vec2 point{};
    // Looks for the highest open level in view. With 12 as the newest and tiles 11, 12 and 13 on
    // the screen, 13 is passed over as locked and 12 is tapped. Controls with other names or
    // without a point to touch do not count.
    for (const View::Control& control : View::Controls()) {
        int number = 0;
        const bool isTile = std::sscanf(control.object->Name().c_str(), "Level%d", &number) == 1;
        if (!isTile || !control.touchPoint || number > newest || number < best) continue;
        best = number;
        point = *control.touchPoint;
    }
    if (best > 0) return driver.Tap(point);

    // Only locked tiles are in view, and the open ones lie above them.
    const Vec2 size = World::GetScreen().size;
    // One drag over two fifths of the screen's height, made in steps. If no open tile has come
    // into view, the next look drags again.
    driver.Press(size * Vec2(0.5f, 0.7f));
    for (const float height : {0.6f, 0.5f, 0.4f, 0.3f}) driver.Move(size * Vec2(0.5f, height));
    driver.Release();
}
