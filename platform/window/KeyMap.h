#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/Input.h"

// SDL's key codes and button numbers as the engine names them; nothing for those that it has no use for.
std::optional<Key> ToKey(std::int32_t keycode);
std::optional<MouseButton> ToMouseButton(std::uint8_t button);
