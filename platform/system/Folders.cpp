/*
 * Builds paths from the program's own location and the user's environment, without checking that
 * they exist.
 */
#include "platform/system/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Folders {

std::string BesideProgram(std::string_view name) {
    // On Linux this link names the running program, so /opt/game/play with the name "assets" gives
    // /opt/game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string Assets() {
    return BesideProgram("assets");
}

std::string UserData() {
    // XDG has a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/fizzwick";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.local/share/fizzwick";
    throw std::runtime_error("cannot find a folder for the saved game: set HOME or give --data-dir");
}

}  // namespace Folders
