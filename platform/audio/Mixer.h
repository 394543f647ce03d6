#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/services/Audio.h"
#include "platform/audio/Limiter.h"

// Plays through the machine's audio device. There is one stream, so new music takes the place of the old; an
// effect that finds every channel busy takes that of the oldest. Copies of an effect that would start on
// the same sample share one voice: twenty pops in step would be heard as one pop, twenty times as loud.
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

    // Runs on the audio thread.
    static void FinishBuffer(void* mixer, std::uint8_t* bytes, int size);

    // Null when there is none.
    Clip* Find(std::string_view name);
    int ChannelOf(Voice voice) const;
    int FreeChannel() const;
    bool IsMusic(Voice voice) const { return voice != kNoVoice && voice == music; }

    std::string assetFolder;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
    std::array<Voice, kChannelCount> channels{};
    Voice music = kNoVoice;
    Voice lastVoice = kNoVoice;
    std::atomic<std::uint64_t> buffersMixed = 0;
    Limiter limiter;
};
