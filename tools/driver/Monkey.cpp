/*
 * Plays random gestures until a number of frames has passed. Play draws them from a weighted bag;
 * touches go through Stroke, which presses, moves and releases, while Back and Idle turn to the
 * driver directly.
 */
#include "tools/driver/Monkey.h"

#include "engine/core/Color.h"
#include "engine/input/Pointer.h"
#include "tools/driver/Driver.h"
#include "tools/driver/View.h"

namespace {

constexpr int kLongestStroke = 12;
constexpr int kLongestIdle = 40;
constexpr int kLongestDoubleTapGap = 6;
// In fractions of the screen, which AnyPoint scales to pixels.
constexpr Rect kAimArea{{0, 0.35f}, {1, 0.85f}};

// Finds what a press there would reach, then climbs its parents in search of the quit dialog.
bool ConfirmsQuitting(Vec2 point) {
    const Object* control = Pointer::HandlerAt(point);
    if (!control || control->Name() != "OnClickQuit") return false;
    // Other dialogs have a button of that name too, for leaving a level.
    for (const Object* object = control; object; object = object->Parent())
        if (object->Name() == "QuitPopup") return true;
    return false;
}

}  // namespace

Monkey::Monkey(Driver& driver) : driver(driver), random(driver.Whim()) {}

void Monkey::Play(int frames) {
    struct Gesture {
        void (Monkey::*play)();
        int weight;
    };
    constexpr Gesture kGestures[] = {
        {&Monkey::TapControl, 6}, {&Monkey::TapAnywhere, 2}, {&Monkey::DoubleTap, 3}, {&Monkey::Drag, 2},
        {&Monkey::Shoot, 8},      {&Monkey::Back, 1},        {&Monkey::Idle, 10},
    };
    std::vector<void (Monkey::*)()> bag;
    // Each gesture goes in as often as its weight. The weights add up to 32, so Shoot, with 8,
    // makes up a quarter of the draws.
    for (const Gesture& gesture : kGestures) bag.insert(bag.end(), gesture.weight, gesture.play);

    // The end is checked only between gestures, so the last one may run past it but still lifts
    // its finger.
    for (const std::uint64_t end = World::Frame() + frames; World::Frame() < end;)
        (this->*random.Pick(bag))();
}

void Monkey::TapControl() {
    const Vec2 point = AnyControl();
    Stroke(point, point, 0);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Stroke(point, point, 0);
}

void Monkey::DoubleTap() {
    const Vec2 point = AnyControl();
    Stroke(point, point, 0);
    for (int gap = random.Range(0, kLongestDoubleTapGap); gap > 0; --gap) driver.Step();
    Stroke(point, point, 0);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Stroke(from, to, random.Range(1, kLongestStroke));
}

void Monkey::Shoot() {
    const Vec2 from = AnyPoint(kAimArea), to = AnyPoint(kAimArea);
    Stroke(from, to, random.Range(2, kLongestStroke));
}

void Monkey::Back() {
    driver.Back();
}

void Monkey::Idle() {
    for (int frames = random.Range(1, kLongestIdle); frames > 0; --frames) driver.Step();
}

Vec2 Monkey::AnyPoint(const Rect& area) {
    return area.At({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}) * World::GetScreen().size;
}

Vec2 Monkey::AnyControl() {
    // The fallback point is drawn even when a control is found. Drawing it only on demand would
    // change the gestures that follow from a given seed.
    return View::AnyTouchPoint(random).value_or(AnyPoint());
}

void Monkey::Stroke(Vec2 from, Vec2 to, int frames) {
    // A plain frame takes the place of a press that would quit the app, so the run can go on.
    if (ConfirmsQuitting(from)) return driver.Step();
    driver.Press(from);
    // With 4 frames the moves end at 0.25, 0.5, 0.75 and 1 of the way, the last exactly on the
    // target. With 0 the loop is skipped, and nothing is divided by zero.
    for (int frame = 1; frame <= frames; ++frame)
        driver.Move(Lerp(from, to, static_cast<float>(frame) / frames));
    driver.Release();
}
