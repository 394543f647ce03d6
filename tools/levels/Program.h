#pragma once

// fizzwick-levels, from its command line to its exit code.
namespace LevelsProgram {

int Run(int argc, const char* const* argv);

}  // namespace LevelsProgram
