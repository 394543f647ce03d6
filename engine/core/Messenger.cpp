/*
 * Keeps one Event per message name in the current world's local storage. Adding a listener creates
 * the channel; removing and broadcasting only look it up, so an unknown name does nothing.
 */
#include "engine/core/Messenger.h"

#include <map>

#include "engine/World.h"
#include "engine/core/Event.h"

namespace {

// `std::less<>` lets find take a string_view without building a string.
struct Channels : std::map<std::string, Event<>, std::less<>> {};

Event<>* FindChannel(std::string_view message) {
    auto& channels = World::Local<Channels>();
    const auto found = channels.find(message);
    return found == channels.end() ? nullptr : &found->second;
}

}  // namespace

void Messenger::AddListener(std::string_view message, Component& owner, std::function<void()> call) {
    World::Local<Channels>()[std::string(message)].Add(owner, std::move(call));
}

void Messenger::RemoveListener(std::string_view message, const Component& owner) {
    if (Event<>* channel = FindChannel(message)) channel->Remove(owner);
}

void Messenger::Broadcast(std::string_view message) {
    if (const Event<>* channel = FindChannel(message)) (*channel)();
}
