#pragma once

#include <initializer_list>
#include <string_view>

class AudioSource;

namespace Brindle {

// Plays every sound of the game by clip name, on players that are reused once they fall silent. Music is
// remembered under its name, so that it can be asked about and stopped. A clip that does not exist is silent.
class BRSound {
public:
    // The player's two switches, which are kept in the preferences. Switching music off fades it out.
    static bool EnableBGM();
    static void SetEnableBGM(bool value);
    static bool EnableSFX();
    static void SetEnableSFX(bool value);

    // Both answer the player, or null when their switch is off.
    static AudioSource* Play(std::string_view clipName, float volume = 1, bool loop = false);
    static AudioSource* PlayBGM(std::string_view clipName, float volume, bool loop);

    // All music. It counts as stopped at once, even while it fades.
    static void StopBGM(bool withFade);
    static void StopBGM(std::string_view clipName, bool withFade);
    static void Stop(std::string_view clipName);

    static bool IsPlayingBGM(std::string_view clipName);
    // Answers for the first player that holds the clip.
    static bool IsPlayingSFX(std::string_view clipName);

    static void PrevLoadClip(std::initializer_list<std::string_view> clipNames);
};

}  // namespace Brindle
