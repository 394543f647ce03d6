#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the build has put a clip: effects are WAV files, and music is Ogg, which is streamed.
struct ClipFile {
    static std::optional<ClipFile> Find(const std::string& assetFolder, std::string_view clip);

    std::string path;
    bool isStreamed;
};
