#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/input/Input.h"
#include "platform/window/Desktop.h"

using testing::ElementsAre;

namespace {

// Notes what reaches the world, and does `onRelease` when the right button has been clicked.
class Witness : public Component {
public:
    std::vector<std::string> heard;
    Vec2 pressedAt{0};
    Vec2 wheel{0};
    std::function<void()> onRelease;

private:
    void Update() override {
        const Input& input = Input::Get();
        wheel += input.Wheel();
        if (input.WasPressed(Key::Escape)) heard.push_back("back");
        if (input.WasPressed(MouseButton::Right)) pressedAt = input.Pointer();
        if (input.WasReleased(MouseButton::Right)) onRelease();
        if (World::Time() > 30) World::Current().RequestQuit("the click never came");
    }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

// The system's GL driver comes and goes with the video subsystem and keeps a few bytes of its own, which the
// leak checker can no longer name once the driver is unloaded. Our own code is checked for leaks in every
// other test.
class DriverLeaksIgnored {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverLeaksIgnored() {
        __lsan_disable();
    }
    ~DriverLeaksIgnored() {
        __lsan_enable();
    }
#endif
};

class DesktopWindow : public testing::Test {
protected:
    static DesktopOptions Offscreen() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
        return {.window = {.size = {400, 200}, .fitsDisplay = false}};
    }

    DesktopWindow() {
        Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
        Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_RIGHT,
                         .state = SDL_PRESSED,
                         .x = 160,
                         .y = 20}});
        Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT, .state = SDL_RELEASED}});
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    DriverLeaksIgnored driverLeaks;
    Desktop desktop{Offscreen()};
    Witness& witness = Object::Create("Witness").Add<Witness>();
};

TEST_F(DesktopWindow, InputAllowsForTheBarsAndSigtermPausesThenQuits) {
    desktop.GetWindow().SetAspect(0.5f);
    witness.onRelease = [] { std::raise(SIGTERM); };
    desktop.Run();
    // So small a window has two of the world's pixels to one of its own.
    EXPECT_EQ(World::GetScreen().size, Vec2(200, 400));
    EXPECT_EQ(witness.pressedAt, Vec2(21, 359));
    EXPECT_THAT(witness.heard, ElementsAre("back", "pause", "quit"));
}

TEST_F(DesktopWindow, TheWheelAndTypedTextComeThrough) {
    std::string typed;
    desktop.GetWindow().onText.Add([&](const std::string& text) { typed += text; });
    Push({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
    const SDL_Event rightAndAway{.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = 0.25f, .preciseY = 1}};
    Push(rightAndAway);
    Push(rightAndAway);
    witness.onRelease = [] { World::Current().RequestQuit(); };
    desktop.Run();
    EXPECT_EQ(witness.wheel, Vec2(-0.5f, 2));
    EXPECT_EQ(typed, "é");
}

TEST_F(DesktopWindow, TheGamesFailureComesOutAfterItHasQuit) {
    witness.onRelease = [] { World::Current().RequestQuit("no levels"); };
    EXPECT_THAT([&] { desktop.Run(); }, testing::ThrowsMessage<std::runtime_error>("no levels"));
    EXPECT_THAT(witness.heard, ElementsAre("back", "quit"));
}

}  // namespace
