/*
 * Keeps contents in a map laid over an optional lower file system. Reads ask the lower one only
 * for paths without an entry in the map, while changes go through Change, which first copies the
 * lower content up.
 */
#include "engine/storage/MemoryFiles.h"

#include <utility>

void MemoryFiles::SetFailWrites(bool value) {
    const std::lock_guard lock(mutex);
    failWrites = value;
}

std::optional<std::string> MemoryFiles::Read(const std::string& path) {
    const std::lock_guard lock(mutex);
    // An entry without content answers as missing here, without asking `beneath`.
    if (const auto found = contents.find(path); found != contents.end()) return found->second;
    return beneath ? beneath->Read(path) : std::nullopt;
}

std::optional<std::uint64_t> MemoryFiles::Size(const std::string& path) {
    const std::lock_guard lock(mutex);
    const auto found = contents.find(path);
    if (found == contents.end()) return beneath ? beneath->Size(path) : std::nullopt;
    if (!found->second) return std::nullopt;
    return found->second->size();
}

void MemoryFiles::Replace(const std::string& path, std::string_view bytes, Access) {
    const std::lock_guard lock(mutex);
    Change(path) = bytes;
}

void MemoryFiles::Append(const std::string& path, std::string_view bytes) {
    const std::lock_guard lock(mutex);
    Content& content = Change(path);
    if (!content) content.emplace();
    content->append(bytes);
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
    const std::lock_guard lock(mutex);
    Content& source = Change(from);
    if (!source) throw FileError("Cannot rename " + from + ": No such file or directory");
    // The emptied source entry keeps hiding the file beneath. Renaming a path to itself loses
    // nothing, as the content is taken out first and then put back into the same entry.
    contents[to] = std::exchange(source, std::nullopt);
}

void MemoryFiles::Remove(const std::string& path) {
    const std::lock_guard lock(mutex);
    Change(path).reset();
}

// The caller must hold the mutex. The failure check comes before any change to the map, so a
// refused call leaves the contents as they were.
MemoryFiles::Content& MemoryFiles::Change(const std::string& path) {
    if (failWrites) throw FileError("Cannot write " + path + ": No space left on device");
    if (beneath && !contents.contains(path)) contents[path] = beneath->Read(path);
    return contents[path];
}
