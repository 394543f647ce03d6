#pragma once

#include <string_view>

// The mixer. Without a device it plays nothing and reports every voice as silent.
class Audio {
public:
    // One playing of a clip; a number is never given out twice.
    using Voice = int;
    static constexpr Voice kNoVoice = 0;

    virtual ~Audio() = default;

    // Clips are named by their path below the asset folder, without the ending: "Sounds/bubble_pop".
    // Loads it if need be; false when there is no such clip.
    virtual bool Load(std::string_view clip) = 0;
    virtual Voice Play(std::string_view clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) = 0;
};
