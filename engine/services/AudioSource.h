#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/services/Audio.h"

// Plays one clip at a time through the world's mixer.
class AudioSource : public Component {
public:
    // A clip that does not exist stays silent.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    std::string clip;
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    float volume = 1;
    Audio::Voice voice = Audio::kNoVoice;
};
