#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class Object;
class Routine;
struct Slot;

// Names one run of a routine. It can be awaited, and stays harmless after the routine has ended.
struct RoutineId {
    std::uint64_t value = 0;

    bool IsRunning() const;
    void Stop() const;
};

// A piece of look or behaviour on an object; it lives as long as the object. Override the hooks that you
// need: the others cost nothing. An exception in a hook is logged and ends only that call. Include Object.h
// to use one.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Not available in the constructor: use OnCreate.
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return live; }

    // Runs the first step at once. The routine belongs to this component and ends when its object is
    // deactivated; on an object that is inactive already it ends at its first wait. `name` must be a literal.
    RoutineId StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    // A delayed call, with the life of a routine.
    RoutineId Invoke(float delay, std::function<void()> call, std::string_view name = {});

    inline Slot& GetSlot() const;
    inline bool IsDestroyed() const;

protected:
    // Right when it is added, active or not: the place to build child objects.
    virtual void OnCreate() {}
    // Once, when its object is first active. Parents wake before their children.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Only for a component that has woken.
    virtual void OnDestroy() {}
    // These two reach the components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scene;

    // Once, before its first Update.
    virtual void Start() {}
    // The defaults take the component off the frame's lists for good.
    virtual void Update() { updates.wanted = false; }
    virtual void LateUpdate() { lateUpdates.wanted = false; }

    void SyncLife();

    struct Listing {
        bool wanted = true;
        bool listed = false;
    };

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool live = false;
    Listing start;
    Listing updates;
    Listing lateUpdates;
};
