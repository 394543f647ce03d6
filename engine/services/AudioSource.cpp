/*
 * Keeps the number of the voice it started last, so that later calls reach that playing and no
 * other.
 */
#include "engine/services/AudioSource.h"

#include <utility>

#include "engine/World.h"

void AudioSource::Play() {
    Stop();
    voice = World::GetAudio().Play(clip, volume, loop);
}

void AudioSource::Stop() {
    // Forgotten before the mixer is told, so a second Stop does nothing.
    if (voice != Audio::kNoVoice) World::GetAudio().Stop(std::exchange(voice, Audio::kNoVoice));
}

bool AudioSource::IsPlaying() const {
    return voice != Audio::kNoVoice && World::GetAudio().IsPlaying(voice);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice != Audio::kNoVoice) World::GetAudio().SetVolume(voice, volume);
}
