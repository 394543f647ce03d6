/*
 * Plays the game for end-to-end tests by tapping controls, waiting for rest and reading the state
 * back. The test catalogue is written before the driver starts on it, and the destructor makes its
 * last assertions while the driver still runs. Click and Await hold off until a page is entered
 * and any open dialog is at rest; the plain readers do not wait, so a test settles first and then
 * asks.
 */
#include "tests/e2e/support/PlayedGame.h"

#include <nlohmann/json.hpp>

#include "data/analytics/FlurryHelper.h"
#include "data/player/InventoryData.h"
#include "engine/input/Input.h"
#include "framework/popups/BRPopupManager.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"

namespace {

DriverOptions OnLevels(const PlayedGame::Options& options, std::string levelFolder) {
    DriverOptions driver{.host = options.host,
                         .remoteUrl = options.remoteUrl,
                         .ads = options.ads,
                         .headStart = {options.cleared, options.coins}};
    // A levelFolder inside options.host is overwritten in either case; only the one in Options
    // itself displaces the test levels.
    driver.host.levelFolder = options.levelFolder.empty() ? std::move(levelFolder) : options.levelFolder;
    return driver;
}

bool IsAtRest() {
    const auto* dialog = Brindle::BRPopupManager::CurrentPopup();
    return GameState::HasEnteredPage() && (!dialog || GameState::IsDialogAtRest());
}

}  // namespace

// TestLevels is the first base, so its files exist before Driver starts and its folder outlasts
// the driver.
PlayedGame::PlayedGame(const Options& options)
    : TestLevels(options.packages, options.boards), Driver(OnLevels(options, TestLevels::Path())) {}

PlayedGame::~PlayedGame() {
    if (expectsFaults) return;
    EXPECT_THAT(Host().Errors(), testing::IsEmpty());
    EXPECT_THAT(Sent(FlurryHelper::kBugEvent), testing::IsEmpty());
}

// Long enough for a scripted ad, and for one dialog to follow another.
void PlayedGame::Settle() {
    // Right after a tap the old page may still count as at rest, so without this pause the wait
    // below could end at once.
    Wait(0.5);
    WaitUntil("rest", IsAtRest);
}

void PlayedGame::Click(std::string_view control) {
    WaitUntil(control, [&] { return IsAtRest() && CanTap(control); });
    Tap(control);
    Settle();
}

void PlayedGame::DoubleTap(std::string_view control) {
    Tap(control);
    // Goes to the pointer's place and not to the control by name, which the first tap may have
    // removed.
    Tap(Input::Get().Pointer());
}

void PlayedGame::Await(std::string_view dialogOrPage) {
    WaitUntil(dialogOrPage, [&] {
        const auto* dialog = Brindle::BRPopupManager::CurrentPopup();
        return IsAtRest() && (Page() == dialogOrPage || (dialog && dialog->Owner().Name() == dialogOrPage));
    });
}

void PlayedGame::CloseDialogs() {
    Player(*this).CloseDialogs();
}

void PlayedGame::TapThrough() {
    Player(*this).TapThrough();
}

void PlayedGame::Play(int levelNumber) {
    Player(*this).Open(levelNumber);
    Player(*this).Dismiss();
}

std::string PlayedGame::Page() {
    return GameState::PageName();
}

std::vector<std::string> PlayedGame::Dialogs() {
    return GameState::Describe()["dialogs"];
}

std::vector<std::string> PlayedGame::Labels() {
    return State()["labels"];
}

int PlayedGame::Number(const char* key) {
    return GameState::Describe().at(key);
}

std::vector<std::vector<int>> PlayedGame::Board() {
    return GameState::Describe()["board"];
}

int PlayedGame::Count(std::string_view item) const {
    return InventoryData::GetItemCount(item);
}

std::vector<std::string> PlayedGame::Sent(std::string_view eventName) const {
    std::vector<std::string> sent;
    for (const RecordedEvent& event : Events())
        if (event.name == eventName)
            sent.push_back(FlurryHelper::ConvertDictionaryToString(event.parameters));
    return sent;
}
