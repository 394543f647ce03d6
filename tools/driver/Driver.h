#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "platform/headless/Headless.h"
#include "platform/services/ScriptedAds.h"
#include "tools/driver/EventRecorder.h"
#include "tools/driver/HeadStart.h"

struct DriverOptions {
    HeadlessOptions host;
    std::string remoteUrl;
    ScriptedAds::Ending ads = ScriptedAds::Ending::None;
    // Keeps the game's own cards in place of scripted ads.
    bool hasHouseAds = false;
    // For the first start only.
    HeadStart headStart;
    // Builds a scene that is driven in place of the game.
    std::function<void()> scene;
    std::function<void()> afterFrame;
};

// A command that cannot be carried out.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The real game without a window, played through its real input by scripts (docs/driver.md) and by tests. The
// commands are the table in Commands.cpp; they and the tests use the operations here. What fails throws.
class Driver {
public:
    // Returns once the first page has been entered.
    explicit Driver(DriverOptions options = {});
    // Quits the app in the ordinary way.
    ~Driver();

    // Carries out a command a line, and answers what they print. The error names the line.
    std::string Run(std::string_view script);
    void Run(std::istream& script, std::ostream& output);
    nlohmann::json State();
    // Quits the app and starts it again on the same data folder.
    void Restart();

    // One frame. In the background, and once the app has asked to quit, only the calendar moves on.
    void Step();
    void Wait(double seconds);
    // Gives up, naming what was `awaited`, after two minutes of game time in which the game stood still.
    void WaitUntil(std::string_view awaited, const std::function<bool()>& isDone);

    // A frame each. Points are the engine's: screen pixels from the lower left.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    // Two frames each, down and up.
    void Tap(Vec2 point);
    void Tap(std::string_view controlName);
    void Back();
    bool CanTap(std::string_view controlName);

    Headless& Host() { return host; }
    World& GetWorld() { return host.GetWorld(); }
    bool HasScriptedAds() const { return ads != nullptr; }
    ScriptedAds& Ads() { return *ads; }
    // Every analytics event so far, across restarts.
    const std::vector<RecordedEvent>& Events() const { return events; }
    // For a player's whims. The game's own draws do not depend on it.
    Random& Whim() { return whim; }

private:
    void Start();
    void Prepare();
    void StepWithInput();

    DriverOptions options;
    std::vector<RecordedEvent> events;
    ScriptedAds* ads = nullptr;
    Random whim;
    Headless host;
    int idleFrames = 0;
};
