#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/DiskFiles.h"

// Why an action of the editor could not be carried out, in words for the designer.
struct EditorError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a designer's files lie. The project folder holds the pattern sets, the play logs and the reports; the
// level folder is the one that the game reads.
struct Project {
    std::string folder;
    std::string levelFolder;
    std::shared_ptr<Files> files = std::make_shared<DiskFiles>();

    std::string PathOf(std::string_view relativePath) const;
};

// For a name that is about to become part of a path. Throws unless it is a plain file name.
void RequirePlainName(std::string_view what, std::string_view name);
