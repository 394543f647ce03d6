#pragma once

#include <string>

#include "engine/core/Event.h"

// The player's files whose last write failed, so that the player hears once that progress is not being kept
// while writes keep failing, and again should they fail after every file has been written. Main thread only.
namespace UnsavedFiles {

// `error` is the text of the FileError, which names the file, or its last good copy, and then the system's
// reason.
void Failed(const std::string& path, const std::string& error);
void Written(const std::string& path);

// Raised with the system's reason when a write fails while every other file is written.
Event<const std::string&>& OnFailing();

}  // namespace UnsavedFiles
