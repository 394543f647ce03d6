#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Brindle {

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

// A hash map that is searched by a name without copying it.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

}  // namespace Brindle
