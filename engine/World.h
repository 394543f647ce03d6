#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Audio;
class Device;
class Files;
class Graphics;
class LogSink;
class Object;
class Scene;
class Scheduler;
class TweenPlayer;
struct DrawList;

// The area that the game draws on, in pixels from its lower left corner.
struct Screen {
    Vec2 size{640, 1136};
    float dpi = 160;
    // What notches and rounded corners take from the top and the bottom.
    float topInset = 0;
    float bottomInset = 0;

    float Aspect() const { return size.x / size.y; }
    Rect SafeArea() const { return {{0, bottomInset}, {size.x, size.y - topInset}}; }
};

// All that a world knows of the outside. The four interfaces must be given.
struct WorldSetup {
    std::shared_ptr<Graphics> graphics;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Device> device;
    std::shared_ptr<Files> files;
    // Standard error when none is given.
    std::shared_ptr<LogSink> log;
    std::string assetFolder;
    // Where the level files lie; "Data" in the asset folder when empty.
    std::string levelFolder;
    std::string dataFolder;
    std::string version = "2.0.0";
    Screen screen;
    std::uint64_t seed = 1;
    // False when nobody will ever look: particles and other pure show are skipped.
    bool hasPicture = true;
    bool isDevelopmentBuild = false;
    // True while a scene is being edited rather than run.
    bool isEditing = false;
};

// One run of the app. It owns every object and all other state, so nothing is left when it ends. It is the
// current world of the thread that made it until it ends; each thread can have its own.
class World {
public:
    static constexpr float kLongestFrame = 0.1f;

    explicit World(WorldSetup setup);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Does not quit: call Quit first for an orderly end.
    ~World();

    static World& Current() { return *current; }
    static bool Exists() { return current != nullptr; }
    // For a thread that runs two worlds in turn.
    void MakeCurrent() { current = this; }

    // The current world's one `T`, default-made at first use: what would otherwise be a static variable.
    // These end after the objects, in the reverse order of their making.
    template <class T>
    static T& Local() {
        void* found = current->Lookup(TypeIndex<T>());
        return *static_cast<T*>(found ? found : current->Store(TypeIndex<T>(), std::make_shared<T>()));
    }
    // Further interfaces to the outside, which the app provides before the first scene. Null when it has not.
    template <class T>
    static T* Service() {
        return static_cast<T*>(current->Lookup(TypeIndex<T*>()));
    }
    template <class T>
    void Provide(std::shared_ptr<T> service) {
        Store(TypeIndex<T*>(), std::move(service));
    }

    // Runs one frame, and fills `picture` when one is given.
    void Step(float seconds, DrawList* picture = nullptr);
    // A picture of the scene as it stands, between frames.
    void Draw(DrawList& picture);
    // Both write the preferences; they return once all background writes have reached the disk.
    void SetPaused(bool value);
    void Quit();
    bool IsPaused() const { return paused; }
    // The game asks; whoever steps the world sees it and calls Quit. A `failure` is for the user's eyes and
    // makes the program end with an error code.
    void RequestQuit(std::string failure = {});
    bool IsQuitRequested() const { return quitRequested; }
    const std::string& Failure() const { return failure; }

    const WorldSetup& Setup() const { return setup; }
    static const Screen& GetScreen() { return current->setup.screen; }
    void SetScreen(const Screen& screen) { setup.screen = screen; }
    static bool HasPicture() { return current->setup.hasPicture; }
    static Graphics& GetGraphics() { return *current->setup.graphics; }
    static Audio& GetAudio() { return *current->setup.audio; }
    static Device& GetDevice() { return *current->setup.device; }
    static Files& GetFiles() { return *current->setup.files; }

    // Game time in seconds since the world began, the length of this frame, and its number.
    static double Time() { return current->time; }
    static float DeltaTime() { return current->deltaTime; }
    static std::uint64_t Frame() { return current->frame; }

    // What the game asks of whoever steps the world.
    int targetFrameRate = 60;

    Object& Root() const;
    Scene& GetScene() const { return *scene; }
    Scheduler& GetScheduler() const { return *scheduler; }
    TweenPlayer& GetTweens() const { return *tweens; }

private:
    static std::size_t NextTypeIndex();
    template <class T>
    static std::size_t TypeIndex() {
        static const std::size_t index = NextTypeIndex();
        return index;
    }
    void* Lookup(std::size_t index) const { return index < byType.size() ? byType[index] : nullptr; }
    void* Store(std::size_t index, std::shared_ptr<void> value);
    void Persist();

    static inline thread_local constinit World* current = nullptr;

    WorldSetup setup;
    double time = 0;
    float deltaTime = 0;
    std::uint64_t frame = 0;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;
    std::string failure;
    std::vector<void*> byType;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> locals;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<TweenPlayer> tweens;
    std::unique_ptr<Scene> scene;
};
