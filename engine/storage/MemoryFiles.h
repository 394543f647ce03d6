#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "engine/services/Files.h"

// Files that live in memory, for runs that must leave nothing behind.
class MemoryFiles : public Files {
public:
    MemoryFiles() = default;
    // A path that has not been touched here is read from `beneath`, which is never changed.
    explicit MemoryFiles(std::shared_ptr<Files> beneath) : beneath(std::move(beneath)) {}

    // While on, Replace, Append, Rename and Remove fail as on a disk that takes no more.
    void SetFailWrites(bool value);

    bool Exists(const std::string& path) override { return Size(path).has_value(); }
    std::optional<std::string> Read(const std::string& path) override;
    std::optional<std::uint64_t> Size(const std::string& path) override;
    void Replace(const std::string& path, std::string_view bytes, Access access = Access::Usual) override;
    void Append(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

private:
    using Content = std::optional<std::string>;

    Content& Change(const std::string& path);

    std::shared_ptr<Files> beneath;
    std::mutex mutex;
    // A removed file stays without content, to hide the one beneath.
    std::map<std::string, Content> contents;
    bool failWrites = false;
};
