/*
 * Runs a program's body so that a standard exception ends in exit code 1, and parses window sizes
 * so that a bad one throws into that same handler.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <csignal>
#include <sstream>
#include <stdexcept>

namespace CommandLine {

int Run(const char* program, const std::function<int()>& body) {
    // Before anything writes: even the graphics driver keeps a cache of its own on disk.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 1;
    }
}

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 160, kLargest = 8192;
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char cross = 0;
    // `eof` holds only if the last number runs to the end of the text. "640x480" passes,
    // "640x480px" stops early, and "100x480" is refused because the clamp turns 100 into 160.
    if (!(stream >> size.x >> cross >> size.y) || cross != 'x' || !stream.eof() ||
        glm::clamp(size, kSmallest, kLargest) != size)
        throw std::runtime_error(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not \"{}\"",
                                             kSmallest, kLargest, text));
    return size;
}

}  // namespace CommandLine
