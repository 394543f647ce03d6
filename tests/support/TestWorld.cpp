/*
 * Runs a world on fake services and turns input calls into stepped frames.
 */
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

TestWorld::TestWorld(WorldSetup setup) {
    if (!setup.graphics) setup.graphics = graphics;
    if (!setup.audio) setup.audio = audio;
    if (!setup.device) setup.device = device;
    if (!setup.files) setup.files = files;
    if (!setup.log) setup.log = log;
    if (setup.assetFolder.empty()) setup.assetFolder = "/assets";
    if (setup.dataFolder.empty()) setup.dataFolder = "/data";
    world.emplace(std::move(setup));
}

TestWorld::~TestWorld() {
    // The world goes first, so that errors logged while it shuts down are counted too.
    world.reset();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

void TestWorld::Restart() {
    // The setup is copied before `emplace` destroys the old world, and its shared files carry
    // over.
    WorldSetup setup = world->Setup();
    world->Quit();
    world.emplace(std::move(setup));
}

void TestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(kFrame);
}

void TestWorld::Wait(float seconds) {
    // Rounding keeps a float error from losing a frame: 4 seconds are 240 frames.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

void TestWorld::Press(Vec2 point) {
    // The pointer is fed first, so that the button goes down at the new point.
    Input::Get().FeedPointer(point);
    Input::Get().FeedButton(MouseButton::Left, true);
    Frames();
}

void TestWorld::Move(Vec2 point) {
    Input::Get().FeedPointer(point);
    Frames();
}

void TestWorld::Release() {
    Input::Get().FeedButton(MouseButton::Left, false);
    Frames();
}

void TestWorld::Tap(Vec2 point) {
    Press(point);
    Release();
}

void TestWorld::Back() {
    Input::Get().FeedKey(Key::Escape, true);
    Input::Get().FeedKey(Key::Escape, false);
    Frames(2);
}
