#pragma once

#include <iosfwd>
#include <string>

class Driver;

// Carries out one line of a script. Blank lines and those that start with # do nothing.
void RunCommand(Driver& driver, const std::string& line, std::ostream& output);

// The commands with their arguments, for --help.
std::string CommandSummary();
