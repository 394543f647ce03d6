// A new player's first weeks: the shipped levels in order, a few a day, by touch alone and with the game's
// own ads.

#include <fmt/core.h>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "framework/popups/BRPopupManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/dialogs/level/ContinuePopup.h"
#include "screens/play/PlayPage.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"
#include "tools/trials/Census.h"
#include "tools/trials/Checks.h"
#include "tools/trials/Navigator.h"
#include "tools/trials/Trials.h"

using Brindle::BRPopupManager;

namespace {

constexpr int kMostLevelsADay = 7;
constexpr int kMostDefeats = 40;
constexpr float kCarelessChance = 0.12f;
// Wasting stops here, which leaves the bot a few moves to finish with.
constexpr int kMovesKept = 3;
constexpr double kRewardSeconds = 4;

int NewestLevel() {
    return AppState::GetLastOpenedLevel().levelNumber;
}

// Plays day by day until the newest level has passed the last one asked for. Each day is a run of
// levels, two visits for rewards and a night, and any fault or dead end throws.
class NewPlayer {
public:
    explicit NewPlayer(std::uint64_t seed)
        : driver({.host = {.seed = seed, .country = "DE"}, .hasHouseAds = true, .afterFrame = [this] {
                      if (isPlaying) census.Look();
                  }}) {}

    void PlayUpTo(int lastLevel) {
        while (NewestLevel() <= lastLevel) {
            isPlaying = true;
            // At level 10 a roll of 3 makes 13 the day's last level, so levels 10 to 13 are
            // played. The cap keeps the final day from going past the end.
            PlayDay(std::min(lastLevel, NewestLevel() + driver.Whim().Range(1, kMostLevelsADay)));
            CollectRewards("OnClickAchievement");
            CollectRewards("OnClickDailyQuestPopup");
            // Cleared before the night, whose restart would otherwise run frames past the census.
            isPlaying = false;
            Sleep();
            Checks::RequireNoFaults(driver);
        }
        fmt::print("{}\n{} levels in {} days with {} continues and {} retries; {} coins are left\n",
                   census.Report(), lastLevel, days, continues, retries,
                   InventoryData::GetItemCount(ItemId::kCoin));
    }

private:
    // Only the day's first level is entered from the map; the others follow from the buttons after
    // a win.
    void PlayDay(int lastLevel) {
        navigator.StartLevel();
        Win();
        while (NewestLevel() <= lastLevel) {
            navigator.TapUntil("the next level", Navigator::CanShoot, {"OnClickClaim", "OnClickNext"});
            Win();
        }
        navigator.GoToMap();
    }

    void Win() {
        // Noted up front, because a win moves the newest level on. Each round then checks that a
        // continue or retry has led back to this same level.
        const int level = NewestLevel();
        for (int defeats = 0; defeats < kMostDefeats; ++defeats) {
            if (GameState::CurrentPlayPage()->session.LevelNumber() != level)
                throw DriverError(fmt::format("the way did not lead to level {}", level));
            if (driver.Whim().Chance(kCarelessChance)) WasteMoves();
            Player(driver).Autoplay();
            Checks::RequireNoDebts();
            if (BRPopupManager::IsOpenedPopup("ClearPopup")) return;
            // Continues use up rounds as well as retries, so the cap on defeats covers both.
            ContinueOrRetry();
        }
        throw DriverError(fmt::format("level {} was lost {} times", level, kMostDefeats));
    }

    // The bot seldom loses the early levels, and a player does.
    void WasteMoves() {
        while (Navigator::CanShoot() && GameState::CurrentPlayPage()->puzzle->remainCount > kMovesKept)
            Player(driver).Shoot(driver.Whim().Range(20.0f, 160.0f));
    }

    void ContinueOrRetry() {
        // The coins are checked first, so no random number is drawn when they fall short. Swapping
        // the two conditions would change every later choice under the same seed.
        if (InventoryData::GetItemCount(ItemId::kCoin) >= ContinuePopup::kItemPrice &&
            driver.Whim().Chance(0.5f)) {
            ++continues;
            navigator.TapUntil("five more moves", Navigator::CanShoot, {"OnClickOK"});
        } else {
            ++retries;
            navigator.TapUntil("another try", Navigator::CanShoot, {"OnClickRetry"});
        }
    }

    // Having no such button on the map is no failure, and the visit is skipped. On each tab, at
    // most one reward is taken.
    void CollectRewards(std::string_view button) {
        driver.Wait(1);
        navigator.GoToMap();
        if (!driver.CanTap(button)) return;
        driver.Tap(button);
        for (const char* tab : {"OnClickDailes", "OnClickWeeklies"}) {
            driver.Wait(1);
            if (driver.CanTap(tab)) driver.Tap(tab);
            driver.Wait(1);
            // A tab with nothing to collect must not keep the next one from being looked at.
            if (!driver.CanTap("OnClickGet")) continue;
            driver.Tap("OnClickGet");
            driver.Wait(kRewardSeconds);
        }
        navigator.GoToMap();
    }

    // Now and then a day is missed, and some nights the app stays open in the background.
    void Sleep() {
        const int nights = driver.Whim().Chance(0.15f) ? 2 : 1;
        days += nights;
        driver.GetWorld().SetPaused(true);
        // The device clock jumps by whole days while the world is paused, so the game finds the
        // new date on waking or restarting.
        driver.Host().GetDevice().start.seconds += nights * DateTime::kDay;
        if (driver.Whim().Chance(0.3f))
            driver.GetWorld().SetPaused(false);
        else
            driver.Restart();
    }

    // The frame callback uses the census and the flag below, so both are declared ahead of the
    // driver and exist before its first frame.
    Census census;
    // Not while the app is starting.
    bool isPlaying = false;
    Driver driver;
    Navigator navigator{driver};
    int days = 0;
    int continues = 0;
    int retries = 0;
};

}  // namespace

bool Trials::Career(const Options& options) {
    NewPlayer(options.seed).PlayUpTo(options.count);
    // Failures leave as exceptions, so getting here at all means success.
    return true;
}
