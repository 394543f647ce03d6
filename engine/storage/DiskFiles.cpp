/*
 * Reads, writes, renames and removes files through POSIX calls, and turns their failures into a
 * FileError that ends with the system's reason. Replace takes the longest path: it makes the
 * folder, fills and syncs a temporary file, renames it over the target and syncs the folder.
 * Append writes straight into the target instead. For Read, Size, IsLink and Remove a missing path
 * is an ordinary answer, not an error. The reason travels in errno from the failed call to Fail,
 * so nothing that may change errno can come between them.
 */
#include "engine/storage/DiskFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr mode_t kUsualMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr std::size_t kReadChunk = 1 << 16;
constexpr int kTemporaryNames = 8;

// The default argument takes errno at the call, before the message is put together. Pass the code
// explicitly when other system calls come between the failure and this one.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path, std::generic_category().message(error)));
}

// ENOTDIR counts as well: when "a" is a plain file, nothing can exist at "a/b".
bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Owns one descriptor and closes it at the end of its scope. It cannot be copied, since the second
// close could hit a number that has since been given to another file.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = kUsualMode)
        : number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    // When one of these answers false, errno says why.
    bool IsOpen() const { return number >= 0; }
    bool Sync() const { return fsync(number) == 0; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // A write may take only a part of the bytes, and the loop then goes on with the rest.
            // An interrupted one returns -1 with EINTR, passes both checks and is tried again.
            const ssize_t count = write(number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

    bool ReadAll(std::string& bytes) const {
        char chunk[kReadChunk];
        // Only a count of 0, the end of the file, stops the loop; -1 still enters the body, where
        // errors are sorted out.
        while (const ssize_t count = read(number, chunk, sizeof chunk)) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(chunk, count);
        }
        return true;
    }

private:
    int number;
};

std::string MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent part. Replace opens the folder to sync it, so it needs "."
    // here and not an empty text.
    if (folder.empty()) return ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("make the folder of", path, error.value());
    return folder;
}

// Opens a new temporary file beside `path` and answers its name. A stale one is cleared, as is an empty
// folder of that name; where something else that cannot be cleared is in the way, the next name is taken.
std::string OpenTemporary(const std::string& path, mode_t mode, std::optional<Descriptor>& file) {
    for (int number = 1;; ++number) {
        std::string temporary = number == 1 ? path + ".tmp" : fmt::format("{}.tmp{}", path, number);
        // One that a crash has left would pass its permissions on.
        std::remove(temporary.c_str());
        // O_EXCL refuses a name that exists, so `mode` applies to a file made here and not to one
        // already there.
        file.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
        // Any failure but a taken name also returns here, so the caller has to check IsOpen.
        if (file->IsOpen() || errno != EEXIST) return temporary;
        if (number == kTemporaryNames) {
            // The system's reason comes last, as in every other error here.
            throw FileError(fmt::format(
                "Cannot write {}: {} and the names after it are taken by what cannot be cleared: {}", path,
                path + ".tmp", std::generic_category().message(EEXIST)));
        }
    }
}

}  // namespace

std::optional<std::string> DiskFiles::Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && IsMissing(errno)) return std::nullopt;
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes)) Fail("read", path);
    return bytes;
}

std::optional<std::uint64_t> DiskFiles::Size(const std::string& path) {
    struct stat status {};
    // This follows links, so a link whose target is gone counts as missing here, while IsLink
    // still answers true for it.
    if (stat(path.c_str(), &status) == 0) return status.st_size;
    if (!IsMissing(errno)) Fail("look at", path);
    return std::nullopt;
}

bool DiskFiles::IsLink(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) return S_ISLNK(status.st_mode);
    if (!IsMissing(errno)) Fail("look at", path);
    return false;
}

void DiskFiles::Replace(const std::string& path, std::string_view bytes, Access access) {
    const std::lock_guard lock(replacing);
    const std::string folder = MakeFolderOf(path);
    std::optional<Descriptor> file;
    const std::string temporary =
        OpenTemporary(path, access == Access::OwnerOnly ? kOwnerOnlyMode : kUsualMode, file);
    // The sync has to come before the rename, or a power cut could leave the new name on
    // incomplete data. The chain stops at the first step that fails, so errno belongs to that
    // step.
    if (!file->IsOpen() || !file->WriteAll(bytes) || !file->Sync() ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Kept before the clean-up, because unlink may overwrite errno.
        const int error = errno;
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
    // Makes the new name last through a power cut, on the file systems that can.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskFiles::Append(const std::string& path, std::string_view bytes) {
    MakeFolderOf(path);
    // O_NOFOLLOW makes this fail if the last part of the path is a link. Nothing is synced here,
    // and a failure halfway leaves the bytes already written in the file.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (!file.IsOpen() || !file.WriteAll(bytes)) Fail("append to", path);
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void DiskFiles::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && !IsMissing(errno)) Fail("remove", path);
}
