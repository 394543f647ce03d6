#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/services/Audio.h"

// Plays through the machine's audio device. There is one stream, so new music takes the place of the old; an
// effect that finds every channel busy takes that of the oldest.
class Mixer : public Audio {
public:
    // Throws when there is no audio device.
    explicit Mixer(std::string assetFolder);
    ~Mixer() override;

    bool Load(std::string_view clip) override;
    Voice Play(std::string_view clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) override;

    void SetPaused(bool paused);

private:
    static constexpr int kChannelCount = 32;
    static constexpr int kNoChannel = -1;

    struct Clip;

    // Null when there is none.
    const Clip* Find(std::string_view name);
    int ChannelOf(Voice voice) const;
    int FreeChannel() const;
    bool IsMusic(Voice voice) const { return voice != kNoVoice && voice == music; }

    std::string assetFolder;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
    std::array<Voice, kChannelCount> channels{};
    Voice music = kNoVoice;
    Voice lastVoice = kNoVoice;
};
