#pragma once

#include <string>

// The folder of a player's saved game, made if need be and held against a second copy of the game for as long
// as this object lives. The hold ends with the process, however that ends.
class DataFolder {
public:
    // An empty path gives a temporary folder, which is removed at the end. Throws, naming the folder, when it
    // cannot be made or another copy holds it.
    explicit DataFolder(const std::string& wanted);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    // Absolute.
    const std::string& Path() const { return path; }

private:
    std::string path;
    bool isTemporary;
    int descriptor = -1;
};
