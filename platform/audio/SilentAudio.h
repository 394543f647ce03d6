#pragma once

#include <string>

#include "engine/services/Audio.h"

// Knows which clips there are, and plays none: for a machine without sound and for runs without a window.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(std::string assetFolder) : assetFolder(std::move(assetFolder)) {}

    bool Load(std::string_view clip) override;
    Voice Play(std::string_view, float, bool) override { return kNoVoice; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    bool IsPlaying(Voice) override { return false; }

private:
    std::string assetFolder;
};
