#pragma once

#include <memory>
#include <optional>

#include "engine/World.h"
#include "engine/core/Object.h"
#include "engine/storage/MemoryFiles.h"
#include "tests/support/Fakes.h"

// A world with a fake outside, stepped at 60 frames a second. Its assets are "/assets" and its data "/data",
// both in `files`. An error that was logged and not taken fails the test.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    // The outside is filled in where `setup` has none.
    explicit TestWorld(WorldSetup setup = {});
    ~TestWorld();

    World& operator*() { return *world; }
    World* operator->() { return &*world; }

    // Quits, and starts a new world on the same files.
    void Restart();
    void Frames(int count = 1);
    void Wait(float seconds);

    // A frame each, in screen pixels from the lower left.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Back();

    std::vector<std::string> TakeErrors() { return log->Take(LogLevel::Error); }

    const std::shared_ptr<FakeGraphics> graphics = std::make_shared<FakeGraphics>();
    const std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    const std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    const std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    const std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();

private:
    std::optional<World> world;
};
