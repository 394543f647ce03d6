#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Files;

// A file of the player's that must not be lost. Every write also leaves a last good copy beside it, and a
// file that cannot be read is set aside under a new name, never overwritten. It is a small value that needs
// no world: read first, then hand a copy to the background writer.
class GuardedFile {
public:
    // Takes the bytes in, or throws and changes nothing.
    using Parse = std::function<void(std::string_view bytes)>;

    struct Outcome {
        // False when there was nothing good to read.
        bool loaded = false;
        // One line for each file that could not be read. They have been logged.
        std::vector<std::string> faults;
    };

    GuardedFile(std::shared_ptr<Files> files, std::string path);

    const std::string& Path() const { return path; }
    std::string CopyPath() const { return path + ".bak"; }

    // The file, or the last good copy when the file is missing or unreadable.
    Outcome Read(const Parse& parse);
    // Throws FileError, as it also does when an unreadable file could not be moved out of the way.
    void Write(std::string_view bytes) const;

private:
    // Says what became of the file.
    std::string SetAside(const std::string& unreadable);

    std::shared_ptr<Files> files;
    std::string path;
    bool writable = true;
};
