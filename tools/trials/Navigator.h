#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

class Driver;

// A sensible player who finds the way by touch alone, from wherever the game stands. Not getting there within
// a few minutes of game time is a dead end, and throws.
class Navigator {
public:
    using Controls = std::initializer_list<std::string_view>;

    explicit Navigator(Driver& driver) : driver(driver) {}

    // Until the map is shown with nothing over it.
    void GoToMap();
    // From the map, by a tile, until the shooter takes input. The newest level when its tile is in view.
    void StartLevel();
    // Taps the first of `preferred` that it can, and otherwise whatever leads on and costs nothing.
    void TapUntil(std::string_view goal, const std::function<bool()>& isThere, Controls preferred = {});

    static bool IsOnMap();
    static bool CanShoot();

private:
    void Repeat(std::string_view goal, const std::function<bool()>& isThere,
                const std::function<void()>& act);
    bool TapFirst(Controls names);
    bool TapWayOn();
    void TapTileOrScroll();

    Driver& driver;
};
