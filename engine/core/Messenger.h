#pragma once

#include <functional>
#include <string_view>

class Component;

// Broadcasts by name within the current world. Listeners run at once and may remove themselves meanwhile; a
// broadcast that nobody hears is no error.
namespace Messenger {

void AddListener(std::string_view message, Component& owner, std::function<void()> call);
void RemoveListener(std::string_view message, const Component& owner);
void Broadcast(std::string_view message);

}  // namespace Messenger
