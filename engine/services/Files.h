#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Its text names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file system. Safe to use from any thread. What fails throws FileError.
class Files {
public:
    enum class Access { Usual, OwnerOnly };

    virtual ~Files() = default;

    virtual bool Exists(const std::string& path) = 0;
    // A symbolic link, whether or not what it names exists.
    virtual bool IsLink(const std::string& /*path*/) { return false; }
    // These two give nothing for a file that does not exist.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    virtual std::optional<std::uint64_t> Size(const std::string& path) = 0;
    // Whole or not at all, even across a crash or a full disk. Like Append, it makes missing folders.
    virtual void Replace(const std::string& path, std::string_view bytes, Access access = Access::Usual) = 0;
    // Never through a symbolic link: one at the path fails.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    // Replaces a file that is in the way.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // A file that does not exist is no error.
    virtual void Remove(const std::string& path) = 0;
};
