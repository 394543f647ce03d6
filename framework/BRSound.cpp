/*
 * Finds a silent player for each sound, or adds one, and starts the clip on it. The state lives in
 * one Sounds object per world: the two switches, the players and a cache of clips already looked
 * up. Play and PlayBGM test their switch first and then share Sounds::Play; PlayBGM afterwards
 * decides whether the player is marked as music, and FindMusic goes by that mark. The functions
 * that stop sounds or ask about them search the same list of players.
 */
#include "framework/BRSound.h"

#include <vector>

#include "engine/World.h"
#include "engine/motion/Tween.h"
#include "engine/services/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "framework/FolderSetting.h"
#include "framework/NameMap.h"

namespace Brindle {
namespace {

constexpr float kFadeDuration = 0.3f;

// One of the player's sound settings. Any stored value but 1 is off.
class Switch {
public:
    // An absent setting reads as 1, so sound starts switched on.
    explicit Switch(std::string_view key) : key(key), on(Preferences::GetInt(key, 1) == 1) {}

    bool IsOn() const { return on; }
    void Set(bool value) {
        on = value;
        Preferences::SetInt(key, value ? 1 : 0);
        Preferences::Save();
    }

private:
    std::string_view key;
    bool on;
};

struct Player {
    bool IsPlaying() const { return source && source->IsPlaying(); }
    bool Holds(std::string_view name) const { return source && !source->clip.empty() && clipName == name; }

    void Stop(bool withFade) const {
        if (!source) return;
        if (!withFade) return source->Stop();
        // The tween holds the source and not the player, which can move when the vector grows.
        AudioSource* fading = source;
        // An earlier fade would go on writing the volume against the new one.
        Tween::KillAll(fading->Owner());
        Tween::Value(fading->Owner(), fading->Volume(), 0, kFadeDuration, [fading](float volume) {
            fading->SetVolume(volume);
        }).OnComplete([fading] { fading->Stop(); });
    }

    Handle<AudioSource> source;
    // Points at the key in Sounds::clips, so it stays valid after the caller's text is gone.
    std::string_view clipName;
    bool isMusic = false;
};

class Sounds {
public:
    static Sounds& Get() { return World::Local<Sounds>(); }

    // The name, which stays where it is for good, and the clip's path, which is empty when there is no clip.
    const std::pair<const std::string, std::string>& Clip(std::string_view name) {
        if (const auto known = clips.find(name); known != clips.end()) return *known;
        const std::string path = folder + '/' + std::string(name);
        // A failed load is stored too, as an empty path, so a missing clip is tried only once.
        // Entries are not erased and a rehash leaves them in place, which keeps the returned
        // reference good.
        return *clips.emplace(name, World::GetAudio().Load(path) ? path : "").first;
    }

    // The returned reference holds only until the next call, which may grow the vector.
    Player& Play(std::string_view clipName, float volume, bool loop) {
        const auto& [name, path] = Clip(clipName);
        Player& player = FreePlayer();
        player.clipName = name;
        player.isMusic = false;

        AudioSource& source = *player.source;
        // The fade of its last sound may have outlasted that sound.
        Tween::KillAll(source.Owner());
        source.clip = path;
        source.loop = loop;
        source.SetVolume(volume);
        if (!path.empty()) source.Play();
        return player;
    }

    Player* FindMusic(std::string_view clipName) {
        const auto found = std::ranges::find_if(
            players, [&](const Player& player) { return player.isMusic && player.clipName == clipName; });
        return found == players.end() ? nullptr : &*found;
    }

    Switch music{"Sound.EnableBGM"};
    Switch effects{"Sound.EnableSFX"};
    std::vector<Player> players;

private:
    Player& FreePlayer() {
        // A player whose source was destroyed counts as silent too, and gets a new source below.
        const auto silent = std::ranges::find_if_not(players, &Player::IsPlaying);
        Player& player = silent == players.end() ? players.emplace_back() : *silent;
        if (!parent) parent = Object::Create("BRSound");
        if (!player.source) player.source = parent->AddChild("Player").Add<AudioSource>();
        return player;
    }

    std::string folder = ReadFolderSetting("BRSoundSetting", "Sounds");
    NameMap<std::string> clips;
    Handle<Object> parent;
};

}  // namespace

bool BRSound::EnableBGM() {
    return Sounds::Get().music.IsOn();
}

void BRSound::SetEnableBGM(bool value) {
    if (!value) StopBGM(true);
    Sounds::Get().music.Set(value);
}

bool BRSound::EnableSFX() {
    return Sounds::Get().effects.IsOn();
}

void BRSound::SetEnableSFX(bool value) {
    // Takes effect at the next Play; effects already sounding run on.
    Sounds::Get().effects.Set(value);
}

AudioSource* BRSound::Play(std::string_view clipName, float volume, bool loop) {
    if (!EnableSFX()) return nullptr;
    return Sounds::Get().Play(clipName, volume, loop).source;
}

AudioSource* BRSound::PlayBGM(std::string_view clipName, float volume, bool loop) {
    if (!EnableBGM()) return nullptr;
    Player& player = Sounds::Get().Play(clipName, volume, loop);
    // A player keeps the name only while it plays; otherwise the new one could never be stopped.
    if (Player* earlier = Sounds::Get().FindMusic(clipName)) earlier->isMusic = earlier->IsPlaying();
    // An earlier player that still plays this music keeps the mark and the new one goes without,
    // so a name has at most one marked player.
    player.isMusic = !Sounds::Get().FindMusic(clipName);
    return player.source;
}

void BRSound::StopBGM(bool withFade) {
    for (Player& player : Sounds::Get().players) {
        if (player.isMusic) player.Stop(withFade);
        player.isMusic = false;
    }
}

void BRSound::StopBGM(std::string_view clipName, bool withFade) {
    // The mark stays, so IsPlayingBGM still says yes while a fade runs.
    if (const Player* player = Sounds::Get().FindMusic(clipName)) player->Stop(withFade);
}

void BRSound::Stop(std::string_view clipName) {
    for (const Player& player : Sounds::Get().players)
        if (player.Holds(clipName)) player.Stop(false);
}

bool BRSound::IsPlayingBGM(std::string_view clipName) {
    const Player* player = Sounds::Get().FindMusic(clipName);
    return player && player->IsPlaying();
}

bool BRSound::IsPlayingSFX(std::string_view clipName) {
    for (const Player& player : Sounds::Get().players)
        if (player.Holds(clipName)) return player.IsPlaying();
    return false;
}

void BRSound::PrevLoadClip(std::initializer_list<std::string_view> clipNames) {
    // Looking a clip up loads it and fills the cache, so its first Play finds the path ready.
    for (const std::string_view name : clipNames) Sounds::Get().Clip(name);
}

}  // namespace Brindle
