/*
 * Stores objects in reusable entries and drives their components through lists of pointers. A
 * component's `wanted` flag says that it needs a hook, and `listed` that it is already in that
 * list; the two must stay in step with the lists. Hooks may add to the lists while they run, and
 * destroyed objects keep their memory until FreeDestroyed.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

Scene::Scene(World& world) : world(world) {
    root = &NewObject("");
}

Scene::~Scene() = default;

Object& Scene::NewObject(std::string name) {
    // A deque does not move its elements when it grows at the end, so the pointers in
    // `freeEntries` and the slots that objects refer to stay valid.
    if (freeEntries.empty()) freeEntries.push_back(&entries.emplace_back());
    Entry& entry = *freeEntries.back();
    freeEntries.pop_back();
    entry.object.reset(new Object(world, entry, std::move(name)));
    return *entry.object;
}

void Scene::Enlist(Component& component) {
    const auto add = [&](std::vector<Component*>& list, Component::Listing& listing) {
        if (!listing.wanted || listing.listed) return;
        listing.listed = true;
        list.push_back(&component);
    };
    add(starts, component.start);
    add(updates, component.updates);
    add(lateUpdates, component.lateUpdates);
}

void Scene::RunStarts() {
    // The list grows when a first-frame hook brings more components to life.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Component& component = *starts[i];
        // Cleared even for a component that is not live: it keeps `wanted`, so a later Enlist can
        // queue it again.
        component.start.listed = false;
        if (!component.live) continue;
        // Cleared before the call, so that an Enlist from within Start does not queue it a second
        // time.
        component.start.wanted = false;
        Log::Guard(component.Owner().Name(), [&] { component.Start(); });
    }
    starts.clear();
}

void Scene::RunUpdates() {
    Run(updates, &Component::updates, &Component::Update);
}

void Scene::RunLateUpdates() {
    Run(lateUpdates, &Component::lateUpdates, &Component::LateUpdate);
}

void Scene::Run(std::vector<Component*>& list, Component::Listing Component::*listing,
                void (Component::*hook)()) {
    // The count is fixed beforehand, so components that join during the run wait for the next one.
    // Indices survive the list's growth, where iterators would not.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        // A component whose Start is still due is passed over but stays listed.
        if (component.live && !component.start.wanted)
            Log::Guard(component.Owner().Name(), [&] { (component.*hook)(); });
    }
    // Left until the hooks are done, so that indices do not shift under the loop. Clearing
    // `listed` on those dropped lets Enlist take them back.
    std::erase_if(list, [&](Component* component) {
        Component::Listing& entry = component->*listing;
        entry.listed = component->live && entry.wanted;
        return !entry.listed;
    });
}

void Scene::NotifyPause(bool paused) {
    // The list is gathered beforehand, and an earlier hook may have destroyed a component further
    // along, hence the check.
    for (Component* component : root->GetAllBelow<Component>())
        if (!component->IsDestroyed())
            Log::Guard(component->Owner().Name(), [&] { component->OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    for (Component* component : root->GetAllBelow<Component>())
        if (!component->IsDestroyed())
            Log::Guard(component->Owner().Name(), [&] { component->OnApplicationQuit(); });
}

void Scene::FreeDestroyed() {
    if (destroyed.empty()) return;
    // Something may have been hung under an object after its end.
    for (std::size_t i = 0; i < destroyed.size(); ++i) destroyed[i]->DestroyChildren();
    // Must come before the objects are freed, or the lists would keep dangling pointers.
    for (auto* list : {&starts, &updates, &lateUpdates})
        std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
    for (Object* object : destroyed) {
        auto& entry = static_cast<Entry&>(object->GetSlot());
        entry.object.reset();
        freeEntries.push_back(&entry);
    }
    destroyed.clear();
}
