/*
 * Advances a windowless game frame by frame, with waits, touches and keys all built on Step. Input
 * is fed first and a frame is run after it, so that the game can react within that frame. A
 * failure of the world comes out of Step as an exception. Start serves both the first launch and a
 * restart, while the recorded events and the random source belong to the driver and carry on
 * across restarts.
 */
#include "tools/driver/Driver.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Wiring.h"
#include "data/AppConfig.h"
#include "data/analytics/FlurryHelper.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "screens/Director.h"
#include "tools/driver/Commands.h"
#include "tools/driver/GameState.h"
#include "tools/driver/View.h"

namespace {

constexpr int kPatienceSeconds = 120;

std::vector<View::Control> ControlsCalled(std::string_view name) {
    return View::Controls([name](const View::Control& control) { return control.IsCalled(name); });
}

bool IsTouchable(const View::Control& control) {
    return control.touchPoint.has_value();
}

}  // namespace

// The complemented seed gives the driver's own draws a different start from the host's. The
// argument has been moved from by then, so the other members read `options`, which is declared,
// and thus initialized, before them.
Driver::Driver(DriverOptions driverOptions)
    : options(std::move(driverOptions)), whim(~options.host.seed), host(options.host) {
    Start();
}

Driver::~Driver() {
    GetWorld().Quit();
}

// A scene from the options replaces the game: it is built right after Prepare and gets a single
// frame. Otherwise Prepare is handed over as a hook that runs before the game's scene, and frames
// are run until a page has been entered.
void Driver::Start() {
    if (options.scene) {
        Prepare();
        options.scene();
        Step();
        return;
    }
    WireGame(GetWorld(), {.waitsForFetch = true, .beforeScene = [this] { Prepare(); }});
    // Asking for the page before the main scene is there would make a second page manager.
    while (GetWorld().Root().GetAllBelow<Director>().empty()) Step();
    WaitUntil("the first page", GameState::HasEnteredPage);
}

void Driver::Prepare() {
    World& world = GetWorld();
    // Leaves an empty head start behind. A restart comes through here again, and must not
    // overwrite what the player has achieved since.
    std::exchange(options.headStart, {}).Apply();
    // With house ads the pointer stays null, so callers must ask HasScriptedAds before they use
    // Ads.
    if (!options.hasHouseAds) ads = &ScriptedAds::Install(world, options.ads);
    // The present sink is looked up before the recorder takes its place, and so becomes the next
    // in line. The list is declared before the host and destroyed after it, which keeps the
    // recorder's reference valid while the host goes down.
    world.Provide<AnalyticsSink>(std::make_shared<EventRecorder>(World::Service<AnalyticsSink>(), events));
    if (!options.remoteUrl.empty()) AppConfig::Get().remoteConfigUrl = options.remoteUrl;
}

void Driver::Restart() {
    host.Restart();
    Start();
}

std::string Driver::Run(std::string_view script) {
    std::istringstream input{std::string(script)};
    std::ostringstream output;
    Run(input, output);
    return output.str();
}

void Driver::Run(std::istream& script, std::ostream& output) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunCommand(*this, line, output);
        } catch (const std::exception& error) {
            throw DriverError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

// Lists only controls with a touch point, the same test that Tap makes, so a name found here can
// be tapped as things stand. The count of bugs runs across restarts, the errors are the host's.
nlohmann::json Driver::State() {
    nlohmann::json state = GameState::Describe();
    state["labels"] = View::Labels();
    nlohmann::json& controls = state["controls"] = nlohmann::json::array();
    for (const View::Control& control : View::Controls())
        if (IsTouchable(control)) controls.push_back(control.object->Name());
    state["errors"] = host.Errors().size();
    state["bugs"] = std::ranges::count(events, FlurryHelper::kBugEvent, &RecordedEvent::name);
    return state;
}

void Driver::Step() {
    World& world = GetWorld();
    // Checked on both sides of the frame: a world that has failed must not be stepped again, and a
    // failure in this frame should be blamed on the command that caused it.
    if (!world.Failure().empty()) throw DriverError(world.Failure());
    if (world.IsPaused() || world.IsQuitRequested()) {
        // The count is not reset between pauses, so parts of a second add up. These steps do not
        // call afterFrame.
        if (++idleFrames % Headless::kFramesPerSecond == 0) ++host.GetDevice().start.seconds;
        return;
    }
    host.Step();
    if (!world.Failure().empty()) throw DriverError(world.Failure());
    if (options.afterFrame) options.afterFrame();
}

// Rounds to the nearest frame, so a wait of less than half a frame runs none.
void Driver::Wait(double seconds) {
    for (long frames = std::lround(seconds * Headless::kFramesPerSecond); frames > 0; --frames) Step();
}

// Asks before the first frame, so a condition that already holds costs no time. Every five seconds
// the game's description is compared with the last one, and a difference sets the count of still
// seconds back to 0. The first look has only a null to compare with and counts as a change, so a
// game that never moves is given up at the 25th look, after 125 seconds.
void Driver::WaitUntil(std::string_view awaited, const std::function<bool()>& isDone) {
    // Short waits are the usual ones, so the game is first looked at after a few seconds.
    constexpr int kSecondsPerLook = 5;
    nlohmann::json lastSeen;
    int stillSeconds = 0;
    for (long frame = 1; !isDone(); ++frame) {
        Step();
        if (frame % (kSecondsPerLook * Headless::kFramesPerSecond) != 0) continue;
        nlohmann::json seen = GameState::Describe();
        stillSeconds = seen == lastSeen ? stillSeconds + kSecondsPerLook : 0;
        if (stillSeconds >= kPatienceSeconds)
            throw DriverError(fmt::format("nothing changed in two minutes of waiting for {}", awaited));
        lastSeen = std::move(seen);
    }
}

// Step runs no frame in either state and reports nothing, so without these errors a script would
// believe that its touch had reached the game.
void Driver::StepWithInput() {
    if (GetWorld().IsQuitRequested()) throw DriverError("the app has quit");
    if (GetWorld().IsPaused()) throw DriverError("the app is in the background");
    Step();
}

void Driver::Press(Vec2 point) {
    Input::Get().FeedPointer(point);
    Input::Get().FeedButton(MouseButton::Left, true);
    StepWithInput();
}

void Driver::Move(Vec2 point) {
    Input::Get().FeedPointer(point);
    StepWithInput();
}

void Driver::Release() {
    Input::Get().FeedButton(MouseButton::Left, false);
    StepWithInput();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

// Several controls may share a name, and the first that can be touched gets the tap. If none can,
// the error tells apart an unknown name, controls that are all off screen, and one that is on
// screen but blocked.
void Driver::Tap(std::string_view controlName) {
    const std::vector<View::Control> controls = ControlsCalled(controlName);
    if (const auto control = std::ranges::find_if(controls, IsTouchable); control != controls.end())
        return Tap(*control->touchPoint);

    if (controls.empty()) throw DriverError(fmt::format("there is no control \"{}\"", controlName));
    const bool isOnScreen = std::ranges::any_of(controls, &View::Control::isOnScreen);
    throw DriverError(
        fmt::format("\"{}\" is {}", controlName, isOnScreen ? "covered or takes no input" : "off screen"));
}

bool Driver::CanTap(std::string_view controlName) {
    return std::ranges::any_of(ControlsCalled(controlName), IsTouchable);
}

void Driver::Back() {
    for (const bool down : {true, false}) {
        Input::Get().FeedKey(Key::Escape, down);
        StepWithInput();
    }
}
