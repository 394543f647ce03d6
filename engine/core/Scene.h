#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

// Owns a world's objects and calls their components' hooks. The game reaches it through Object and World.
class Scene {
public:
    explicit Scene(World& world);
    ~Scene();

    // The unnamed object above the top of the scene; search the whole scene from here.
    Object& Root() const { return *root; }
    std::size_t ObjectCount() const { return entries.size() - freeEntries.size(); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyPause(bool paused);
    void NotifyQuit();
    void FreeDestroyed();

private:
    friend class Component;
    friend class Object;

    struct Entry : Slot {
        std::unique_ptr<Object> object;
    };

    Object& NewObject(std::string name);
    void Enlist(Component& component);
    void Run(std::vector<Component*>& list, Component::Listing Component::*listing,
             void (Component::*hook)());

    World& world;
    std::deque<Entry> entries;
    std::vector<Entry*> freeEntries;
    Object* root = nullptr;
    std::vector<Component*> starts;
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;
    std::vector<Object*> destroyed;
    // Objects whose activity has just changed; nested changes stack their own runs on top.
    std::vector<Object*> changing;
};
