#pragma once

#include <mutex>

#include "engine/services/Files.h"

// The real file system. A file is replaced by writing a temporary one beside it, syncing that and renaming
// it. A write past the limit on the size of files fails as on a full disk in a process that ignores SIGXFSZ,
// as the programs do from their start; elsewhere the system ends the process.
class DiskFiles : public Files {
public:
    bool Exists(const std::string& path) override { return Size(path).has_value(); }
    bool IsLink(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    std::optional<std::uint64_t> Size(const std::string& path) override;
    void Replace(const std::string& path, std::string_view bytes, Access access = Access::Usual) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

private:
    // Two replacements of one file would share its temporary file.
    std::mutex replacing;
};
