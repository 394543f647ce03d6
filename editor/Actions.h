#pragma once

#include <span>
#include <string>

class EditPage;

// The inspector's actions as words on a command line.
namespace Actions {

// A line for each action, with its arguments.
std::string Usage();

// `words` are an action's name and its arguments; those that work on a package work on `packageName`. Returns
// when the action has ended. Throws for words that make no sense; what fails after that is logged as an
// error.
void Run(EditPage& page, const std::string& packageName, std::span<const std::string> words);

}  // namespace Actions
