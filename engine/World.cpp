/*
 * Owns the scene, the scheduler, the tweens and one stored object per type, and drives them
 * through each frame in a fixed order. Step runs input, starts, updates, queued work, tweens, late
 * updates, layout and painting in turn, so each stage sees the results of those before it.
 */
#include "engine/World.h"

#include <atomic>

#include "engine/core/DispatchQueue.h"
#include "engine/core/Log.h"
#include "engine/core/RealTime.h"
#include "engine/core/Scene.h"
#include "engine/draw/Painter.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Scheduler.h"
#include "engine/motion/TweenPlayer.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Layout.h"

World::World(WorldSetup given)
    : setup(std::move(given)),
      scheduler(std::make_unique<Scheduler>()),
      tweens(std::make_unique<TweenPlayer>()),
      scene(std::make_unique<Scene>(*this)) {
    if (!setup.log) setup.log = std::make_shared<StandardErrorLog>();
    if (setup.levelFolder.empty()) setup.levelFolder = setup.assetFolder + "/Data";
    MakeCurrent();
}

World::~World() {
    // Null if this world was the current one, so that `current` is not left pointing at a
    // destroyed world.
    World* const previous = current == this ? nullptr : current;
    MakeCurrent();
    // Everything is disabled while everything still exists.
    Root().SetActive(false);
    Root().DestroyChildren();
    scheduler->Clear();
    tweens->Clear();
    scene->FreeDestroyed();
    // Newest first. The slot in byType is cleared before `last` goes out of scope and lets go of
    // the object.
    while (!locals.empty()) {
        const auto last = std::move(locals.back());
        locals.pop_back();
        byType[last.first] = nullptr;
    }
    current = previous;
}

Object& World::Root() const {
    return scene->Root();
}

void World::Step(float seconds, DrawList* picture) {
    // Game time is capped while RealTime gets the full span: with a cap of 0.1, a frame of 0.5
    // seconds adds 0.1 to one and 0.5 to the other.
    deltaTime = std::clamp(seconds, 0.0f, kLongestFrame);
    time += deltaTime;
    Local<RealTime>().seconds += std::max(seconds, 0.0f);
    ++frame;

    Input::Get().BeginFrame();
    Pointer::Dispatch();
    scene->RunStarts();
    scene->RunUpdates();
    DispatchQueue::Main()->Drain();
    scheduler->RunFrame();
    tweens->Advance(deltaTime);
    scene->RunLateUpdates();
    Layout::Run();
    if (picture) Local<Painter>().Paint(Root(), *picture);
    scheduler->RunEndOfFrame();
    Preferences::SaveIfDue();
    // Comes last, so that objects destroyed during the frame stay in memory until all its stages
    // are done.
    scene->FreeDestroyed();
}

void World::Draw(DrawList& picture) {
    Layout::Run();
    Local<Painter>().Paint(Root(), picture);
}

void World::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    scene->NotifyPause(paused);
    Persist();
}

void World::Quit() {
    // The flag is set before anyone is notified, so a Quit called from a handler returns at once.
    if (std::exchange(hasQuit, true)) return;
    scene->NotifyQuit();
    Persist();
}

void World::RequestQuit(std::string reason) {
    quitRequested = true;
    // The first reason that is not empty is kept.
    if (failure.empty()) failure = std::move(reason);
}

void World::Persist() {
    Preferences::Save();
    BackgroundWriter::Get().Drain();
}

std::size_t World::NextTypeIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* World::Store(std::size_t index, std::shared_ptr<void> value) {
    if (index >= byType.size()) byType.resize(index + 1);
    // A plain pointer for quick lookup by index; `locals` holds the ownership and the order of
    // creation that the destructor reverses.
    byType[index] = value.get();
    locals.emplace_back(index, std::move(value));
    return byType[index];
}
