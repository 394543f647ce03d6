/*
 * Drives BRSound against a world whose audio service lists the clips it played, in order. Setting
 * `stopped` on an entry stands for a clip that has run out, which frees its player for the next
 * sound. Preferences outlive Restart(), and that is how the on and off switches are tested.
 */
#include <gtest/gtest.h>

#include "engine/services/AudioSource.h"
#include "engine/storage/Preferences.h"
#include "framework/BRSound.h"
#include "tests/support/TestWorld.h"

using namespace Brindle;

namespace {

TEST(Sound, PlayersAreReusedOnceSilent) {
    const TestWorld world;
    world.audio->missing = {"Sounds/nothing"};
    // A missing clip still returns a player but adds no entry to `played`, so entry 0 below is the
    // first "pop", on that same player.
    const AudioSource* first = BRSound::Play("nothing");
    EXPECT_EQ(BRSound::Play("pop"), first);
    EXPECT_NE(BRSound::Play("pop"), first);
    EXPECT_EQ(world.audio->played.at(0).clip, "Sounds/pop");
    EXPECT_TRUE(BRSound::IsPlayingSFX("pop"));

    world.audio->played[0].stopped = true;
    EXPECT_FALSE(BRSound::IsPlayingSFX("pop"));
    EXPECT_EQ(BRSound::Play("bounce"), first);
    // Entry 1 is the second "pop"; "bounce" now sits on the first player and must play on.
    BRSound::Stop("pop");
    EXPECT_TRUE(world.audio->played.at(1).stopped);
    EXPECT_TRUE(BRSound::IsPlayingSFX("bounce"));
}

TEST(Sound, FadingMusicCountsAsStoppedAndNewMusicPlaysBesideIt) {
    TestWorld world;
    const AudioSource* fading = BRSound::PlayBGM("bgm", 0.5f, true);
    BRSound::StopBGM(true);
    // The fade is still audible after 0.15 s and over by 0.35 s, but the track counts as stopped
    // from the start.
    EXPECT_FALSE(BRSound::IsPlayingBGM("bgm"));
    world.Wait(0.15f);
    EXPECT_TRUE(fading->IsPlaying());
    EXPECT_LT(fading->Volume(), 0.25f);

    const AudioSource* next = BRSound::PlayBGM("bgm", 0.5f, true);
    world.Wait(0.2f);
    EXPECT_FALSE(fading->IsPlaying());
    EXPECT_TRUE(BRSound::IsPlayingBGM("bgm"));
    EXPECT_EQ(next->Volume(), 0.5f);
}

TEST(Sound, AnEffectOnAFormerMusicPlayerIsNeitherFadedNorStoppedAsMusic) {
    for (const bool wasFading : {false, true}) {
        TestWorld world;
        BRSound::PlayBGM("jingle", 1, false);
        if (wasFading) BRSound::StopBGM(true);
        // The jingle has ended, so its player is free for the effect, with or without a fade left
        // over.
        world.audio->played.at(0).stopped = true;

        const AudioSource* effect = BRSound::Play("pop");
        BRSound::StopBGM(false);
        world.Wait(1);
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_EQ(effect->Volume(), 1);
    }
}

TEST(Sound, TheSwitchesSilenceTheirOwnKindAndAreRemembered) {
    TestWorld world;
    const AudioSource* music = BRSound::PlayBGM("bgm", 0.5f, true);
    BRSound::SetEnableBGM(false);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Preferences::GetInt("Sound.EnableBGM", -1), 0);
    world.Wait(0.4f);
    EXPECT_FALSE(music->IsPlaying());

    world.Restart();
    EXPECT_EQ(BRSound::PlayBGM("bgm", 0.5f, true), nullptr);
    EXPECT_NE(BRSound::Play("pop"), nullptr);
    BRSound::SetEnableBGM(true);
    // A stored 2 is neither 0 nor 1, and effects are off with it after the restart.
    Preferences::SetInt("Sound.EnableSFX", 2);

    world.Restart();
    EXPECT_EQ(BRSound::Play("pop"), nullptr);
    EXPECT_NE(BRSound::PlayBGM("bgm", 0.5f, true), nullptr);
}

}  // namespace
