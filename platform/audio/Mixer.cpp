/*
 * Loads each clip once and plays it on the music stream or on one of the effect channels. Play
 * hands out rising voice numbers; `channels` and `music` remember which voice holds which place,
 * and the other calls look a voice up there, so one that has been displaced matches nothing. On
 * the audio thread FinishBuffer limits each mixed buffer and counts it, and Play uses that count
 * to spot effects that would start together.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/Sdl.h"
#include "platform/audio/ClipFile.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

int ToLevel(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct Mixer::Clip {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    Voice lastVoice = kNoVoice;
    std::uint64_t lastStartBuffer = 0;
};

Mixer::Mixer(std::string assetFolder) : assetFolder(std::move(assetFolder)) {
    // Mixed as floats, the sum reaches the limiter unclipped.
    if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples) != 0)
        Sdl::Fail("open the audio device");
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(FinishBuffer, this);
}

Mixer::~Mixer() {
    // Unhooked first, so the audio thread no longer calls into this object. The clips go next,
    // while the mixer that frees them is still open.
    Mix_SetPostMix(nullptr, nullptr);
    clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::FinishBuffer(void* mixer, std::uint8_t* bytes, int size) {
    Mixer& self = *static_cast<Mixer*>(mixer);
    self.limiter.Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    ++self.buffersMixed;
}

bool Mixer::Load(std::string_view clip) {
    return Find(clip) != nullptr;
}

Mixer::Clip* Mixer::Find(std::string_view name) {
    if (const auto known = clips.find(name); known != clips.end()) return known->second.get();
    // The empty entry goes in before the file is sought, so a missing clip is remembered as null
    // and not looked for again.
    std::unique_ptr<Clip>& clip = clips[std::string(name)];
    const std::optional<ClipFile> file = ClipFile::Find(assetFolder, name);
    if (!file) return nullptr;

    clip = std::make_unique<Clip>();
    if (file->isStreamed)
        clip->stream.reset(Mix_LoadMUS(file->path.c_str()));
    else
        clip->effect.reset(Mix_LoadWAV(file->path.c_str()));
    if (!clip->stream && !clip->effect) {
        Log::Error("Cannot read {}: {}", file->path, Mix_GetError());
        clip.reset();
    }
    return clip.get();
}

Audio::Voice Mixer::Play(std::string_view name, float volume, bool loop) {
    Clip* clip = Find(name);
    if (!clip) return kNoVoice;
    if (clip->stream) {
        Mix_VolumeMusic(ToLevel(volume));
        // The count here is of plays, but for a channel it is of repeats, so 1 here and 0 there
        // both play once.
        Mix_PlayMusic(clip->stream.get(), loop ? kForever : 1);
        return music = ++lastVoice;
    }
    // No buffer mixed since the last start means that both copies would begin on the same sample.
    // The voice already sounding is returned, and keeps its volume.
    if (!loop && clip->lastStartBuffer == buffersMixed && IsPlaying(clip->lastVoice)) return clip->lastVoice;
    clip->lastStartBuffer = buffersMixed;
    const int channel = FreeChannel();
    Mix_Volume(channel, ToLevel(volume));
    Mix_PlayChannel(channel, clip->effect.get(), loop ? kForever : 0);
    // Overwriting the entry cuts off the channel's former voice, so a late Stop on that one cannot
    // halt the new effect.
    return channels[channel] = clip->lastVoice = ++lastVoice;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (IsMusic(voice)) Mix_VolumeMusic(ToLevel(volume));
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_Volume(channel, ToLevel(volume));
}

void Mixer::Stop(Voice voice) {
    if (IsMusic(voice)) Mix_HaltMusic();
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_HaltChannel(channel);
}

bool Mixer::IsPlaying(Voice voice) {
    if (IsMusic(voice)) return Mix_PlayingMusic();
    const int channel = ChannelOf(voice);
    return channel != kNoChannel && Mix_Playing(channel);
}

void Mixer::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

int Mixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channels, voice);
    return voice == kNoVoice || found == channels.end() ? kNoChannel
                                                        : static_cast<int>(found - channels.begin());
}

int Mixer::FreeChannel() const {
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (!Mix_Playing(channel)) return channel;
    // Every channel was busy. Voices rise with each start, so the lowest is the oldest: of 7, 3
    // and 9, the channel of 3 is taken.
    return static_cast<int>(std::ranges::min_element(channels) - channels.begin());
}
