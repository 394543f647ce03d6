#pragma once

#include <any>
#include <string_view>

#include "tests/data/support/PlayerWorld.h"

// The whole game on a small catalogue in memory, for a player who has unlocked everything. Its input is bad
// on purpose, so logged errors are in order.
class FuzzedGame : public PlayerWorld {
public:
    static constexpr int kLevelCount = 120;

    // Only loads the player's records, which can then be tampered with.
    FuzzedGame();
    ~FuzzedGame() { TakeErrors(); }

    // Until the map is shown.
    void Start();
    void GoTo(std::string_view page, std::any param = {});
    // Opens the dialog, presses every button of that name in it, and closes it.
    void Visit(std::string_view dialog, std::string_view button, std::any param = {});
    void PressAll(std::string_view button);

private:
    void Pass(float seconds);
};
