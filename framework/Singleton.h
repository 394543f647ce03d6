#pragma once

#include <string>
#include <typeinfo>

#include "engine/World.h"
#include "engine/core/Object.h"

namespace Brindle {

// What every singleton does alike, whatever its type.
class SingletonBase : public Component {
protected:
    static std::string ObjectName(const std::type_info& type);
    static void ReportDestroyed(const std::type_info& type);
    static void ReportDuplicates();
};

// The base of a manager of which a world has exactly one. It belongs to the thread that runs the world, so it
// needs no lock.
template <class T>
class Singleton : public SingletonBase {
public:
    // The one that is active in the scene, or else one made on the spot. Null once it has been destroyed, so
    // that a late caller does not bring it back to life during shutdown.
    static T* Instance() {
        State& state = World::Local<State>();
        if (state.applicationIsQuitting) {
            ReportDestroyed(typeid(T));
            return nullptr;
        }
        if (!state.instance) FindOrCreate(state);
        return state.instance;
    }

    static void Reload() { World::Local<State>().applicationIsQuitting = false; }

protected:
    void Awake() override { Reload(); }
    // An override must call this one.
    void OnDestroy() override { World::Local<State>().applicationIsQuitting = true; }

private:
    struct State {
        Handle<T> instance;
        bool applicationIsQuitting = false;
    };

    static void FindOrCreate(State& state) {
        const auto found = World::Current().Root().GetAllBelow<T>();
        if (found.size() > 1) ReportDuplicates();
        state.instance = found.empty() ? &Object::Create(ObjectName(typeid(T))).template Add<T>() : found[0];
    }
};

}  // namespace Brindle
