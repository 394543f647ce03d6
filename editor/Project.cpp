/*
 * Joins project paths and turns away names that are more than a file name.
 */
#include "editor/Project.h"

#include <fmt/core.h>

#include <algorithm>

std::string Project::PathOf(std::string_view relativePath) const {
    return fmt::format("{}/{}", folder, relativePath);
}

void RequirePlainName(std::string_view what, std::string_view name) {
    // Unsigned, so that UTF-8 bytes from 128 up do not count as below a space.
    const auto isBarred = [](unsigned char letter) {
        return letter < ' ' || letter == '/' || letter == '\\';
    };
    if (name.empty() || name.starts_with('.') || std::ranges::any_of(name, isBarred))
        throw EditorError(fmt::format("The {} \"{}\" is not a plain file name", what, name));
}
