#pragma once

#include <filesystem>
#include <string>

#include "platform/system/DataFolder.h"

// A temporary folder that outlives the games that are run on it, and that they are free to lock.
class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directory(Path()); }

    std::string Path() const { return parent.Path() + "/data"; }

private:
    DataFolder parent{""};
};
