#pragma once

#include <string>
#include <string_view>

// Where things lie on this machine. None of them depends on the working folder.
namespace Folders {

// A file or folder that the build has put beside the running program.
std::string BesideProgram(std::string_view name);
std::string Assets();
// The game's folder in the user's XDG data folder. Throws when the user has no home.
std::string UserData();

}  // namespace Folders
