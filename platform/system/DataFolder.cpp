#include "platform/system/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

[[noreturn]] void Fail(const std::string& path, std::error_code reason) {
    throw std::system_error(reason, "cannot use the data folder " + path);
}

std::string MakeTemporary() {
    std::string path = std::filesystem::temp_directory_path() / "fizzwick-XXXXXX";
    if (!mkdtemp(path.data())) Fail(path, {errno, std::generic_category()});
    return path;
}

}  // namespace

DataFolder::DataFolder(const std::string& wanted)
    : path(wanted.empty() ? MakeTemporary() : std::filesystem::absolute(wanted).string()),
      isTemporary(wanted.empty()) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail(path, error);

    // Locking the folder itself leaves no file behind, and works where the folder is read-only.
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail(path, {errno, std::generic_category()});
    // A file system that has no locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("another copy of the game is already running on " + path);
    }
}

DataFolder::~DataFolder() {
    close(descriptor);
    std::error_code ignored;
    if (isTemporary) std::filesystem::remove_all(path, ignored);
}
