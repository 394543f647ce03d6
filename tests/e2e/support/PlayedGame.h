#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/support/TestLevels.h"
#include "tools/driver/Driver.h"

// The whole game under the driver, on test levels, with the words that end-to-end tests are told in. At its
// end it fails the test if the game has logged an error or sent "BUG".
class PlayedGame : private TestLevels, public Driver {
public:
    struct Options {
        std::optional<int> cleared;
        std::optional<int> coins;
        ScriptedAds::Ending ads = ScriptedAds::Ending::None;
        int packages = 3;
        std::map<int, TestBoard> boards;
        std::string remoteUrl;
        // In place of the test levels; the shipped ones are `Folders::Assets() + "/Data"`.
        std::string levelFolder;
        HeadlessOptions host;
    };

    PlayedGame() : PlayedGame(Options()) {}
    explicit PlayedGame(const Options& options);
    ~PlayedGame();

    // Taps the control as soon as it can be reached and all is at rest, and lets what that starts settle.
    void Click(std::string_view control);
    // Twice in the same place, a frame or two apart, whatever lies there the second time.
    void DoubleTap(std::string_view control);
    // Until that dialog is the top one, or that page is shown, and at rest.
    void Await(std::string_view dialogOrPage);
    void CloseDialogs();
    void TapThrough();
    // Opens the level and taps through to its first shot.
    void Play(int levelNumber);

    std::string Page();
    std::vector<std::string> Dialogs();
    std::vector<std::string> Labels();
    // One of the state's numbers: "level", "moves", "score", "stars", "cleared".
    int Number(const char* key);
    std::vector<std::vector<int>> Board();
    int Count(std::string_view item) const;
    // The parameters of each analytics event of that name, as "key=value," for each.
    std::vector<std::string> Sent(std::string_view eventName) const;

    std::string LevelFolder() const { return TestLevels::Path(); }

    bool expectsFaults = false;

private:
    void Settle();
};
