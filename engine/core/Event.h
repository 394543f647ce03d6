#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

// A list of listeners that are called in the order in which they were added. A listener is known by its
// owner, and one owned by a component falls silent when that is destroyed. Listeners may add and remove any
// listener while the event is raised; those added are first called the next time.
template <class... Args>
class Event {
public:
    using Call = std::function<void(Args...)>;

    // For a listener that stays for good.
    void Add(Call call) { Append(nullptr, nullptr, std::move(call)); }
    void Add(Component& owner, Call call) { Append(&owner, owner, std::move(call)); }
    template <class Owner, class Class>
    void Add(Owner& owner, void (Class::*method)(Args...)) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    // Removes all of the owner's listeners.
    void Remove(const Component& owner) {
        RemoveIf([&](const Listener& listener) { return listener.key == &owner; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }
    bool IsEmpty() const { return !listeners || listeners->empty(); }

    void operator()(Args... args) const {
        if (!listeners) return;
        const auto snapshot = listeners;
        for (const auto& listener : *snapshot)
            if (!listener->removed && !listener->owner.IsStale()) listener->call(args...);
    }

private:
    struct Listener {
        const Component* key;
        Handle<Component> owner;
        Call call;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    void Append(const Component* key, Handle<Component> owner, Call call) {
        auto list = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        list->push_back(std::make_shared<Listener>(Listener{key, owner, std::move(call)}));
        listeners = std::move(list);
    }

    template <class Test>
    void RemoveIf(Test test) {
        if (!listeners) return;
        auto kept = std::make_shared<List>();
        for (const auto& listener : *listeners) {
            listener->removed = listener->owner.IsStale() || test(*listener);
            if (!listener->removed) kept->push_back(listener);
        }
        listeners = std::move(kept);
    }

    // Replaced and never changed, so that raising the event needs no copy.
    std::shared_ptr<const List> listeners;
};
