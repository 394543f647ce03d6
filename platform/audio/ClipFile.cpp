/*
 * Looks for a readable WAV before an Ogg, so a clip that has both counts as an effect.
 */
#include "platform/audio/ClipFile.h"

#include <fmt/core.h>
#include <unistd.h>

std::optional<ClipFile> ClipFile::Find(const std::string& assetFolder, std::string_view clip) {
    for (const bool isStreamed : {false, true}) {
        std::string path = fmt::format("{}/{}.{}", assetFolder, clip, isStreamed ? "ogg" : "wav");
        if (access(path.c_str(), R_OK) == 0) return ClipFile{std::move(path), isStreamed};
    }
    return std::nullopt;
}
