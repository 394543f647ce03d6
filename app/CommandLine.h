#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

// What the programs' main functions have in common.
namespace CommandLine {

// Runs a program's body. What it throws becomes one line on standard error and exit code 1. A write past the
// process's limit on the size of files fails as on a full disk, where the system would end the program.
int Run(const char* program, const std::function<int()>& body);

// The value of a --size option, "WxH" in pixels. Throws, naming the text, when it is anything else.
glm::ivec2 ParseSize(const std::string& text);

}  // namespace CommandLine
