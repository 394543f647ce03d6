/*
 * Tests the platform classes against the real system: folders, environment variables, a child
 * process and SDL's audio drivers. The environment belongs to the whole process, so a test sets it
 * through Variable, whose destructor puts the old value back, and whatever reads it has to run
 * while that object lives. The opener tests put a script in place of the desktop's link opener and
 * learn through a named pipe what it was given. The mixer tests choose SDL drivers that need no
 * sound hardware.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/system/DataFolder.h"
#include "platform/system/DesktopDevice.h"
#include "platform/system/Folders.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name(name) {
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed, not left empty.
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Not copied, so the name has to outlive the object; the tests pass literals.
    const char* name;
    std::optional<std::string> before;
};

TEST(DataFolder, IsHeldAgainstASecondCopyUntilItIsLetGo) {
    const DataFolder parent("");
    // Neither "new" nor "save" exists yet, so both levels have to be created.
    const std::string path = parent.Path() + "/new/save";
    {
        const DataFolder first(path);
        // The hold counts within one process too, so no second program is needed here.
        EXPECT_THAT([&] { DataFolder{path}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // Letting go leaves the folder itself in place.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_NO_THROW(DataFolder{path});
    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the user
    // has.
    EXPECT_THAT([] { DataFolder{"/dev/null/save"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("/dev/null/save")));
}

TEST(Folders, UserDataFollowsXdg) {
    const Variable home("HOME", "/home/ann");
    // A relative XDG_DATA_HOME is ignored in favour of the default under HOME.
    for (const auto& [data, expected] :
         {std::pair{"/data", "/data/fizzwick"}, {"relative", "/home/ann/.local/share/fizzwick"}}) {
        const Variable xdg("XDG_DATA_HOME", data);
        EXPECT_EQ(Folders::UserData(), expected);
    }
}

TEST(DesktopDevice, TheCountryComesFromTheFirstLocaleThatNamesOne) {
    // LC_ALL goes before LANG unless it is empty or, like "C.UTF-8", names no country. "en_" has
    // the underscore but nothing after it, so the answer falls back to US.
    const struct {
        const char *all, *lang, *country;
    } cases[] = {{"", "de_AT.UTF-8", "AT"},
                 {"ko_KR", "en_GB", "KR"},
                 {"C.UTF-8", "fr_FR@euro", "FR"},
                 {"", "en_", "US"}};
    for (const auto& row : cases) {
        // LC_MESSAGES is emptied so that the setting of the machine cannot decide the result.
        const Variable all("LC_ALL", row.all), messages("LC_MESSAGES", ""), lang("LANG", row.lang);
        EXPECT_EQ(DesktopDevice("").Country(), row.country);
    }
}

TEST(DesktopDevice, TheWallClockFollowsDaylightSaving) {
    // Replaces the source of the time, while Now still does the conversion under test.
    struct StoppedClock : DesktopDevice {
        explicit StoppedClock(std::int64_t time) : DesktopDevice(""), time(time) {}
        std::int64_t UnixTime() override { return time; }
        std::int64_t time;
    };
    // The minutes on both sides of each change. In March 00:59 becomes 01:59 and 01:00 becomes
    // 03:00; in October 00:59 becomes 02:59 and 01:00 becomes 02:00, so that local hour comes
    // twice.
    const std::pair<const char*, const char*> universalAndLocal[] = {
        {"2026-03-29T00:59", "20260329015900"}, {"2026-03-29T01:00", "20260329030000"},
        {"2026-03-29T22:00", "20260330000000"}, {"2026-10-25T00:59", "20261025025900"},
        {"2026-10-25T01:00", "20261025020000"}, {"2026-10-25T22:59", "20261025235900"},
    };
    // The rule is written out in full, so no time zone database has to be installed.
    const Variable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    for (const auto& [universal, local] : universalAndLocal)
        EXPECT_EQ(StoppedClock(DateTime::ParseIso(universal)->seconds).Now().ToString(), local);
}

// The only opener on the path, a script whose answer comes through a pipe. Nothing else is on the path.
class FakeOpener {
public:
    // The answer is a shell command whose output goes into the pipe. It has to make do with what
    // the shell has built in, since the path leads to no other program.
    explicit FakeOpener(const std::string& answer) {
        std::ofstream(opener) << "#!/bin/sh\n" << answer << " > " << pipe << "\n";
        chmod(opener.c_str(), S_IRWXU);
        mkfifo(pipe.c_str(), S_IRWXU);
    }

    std::string Answer() const {
        // Opening the pipe waits until the script opens its end, and reading goes on until the
        // script closes it, so no polling is needed.
        std::ifstream answer(pipe);
        return {std::istreambuf_iterator(answer), {}};
    }

private:
    // The order counts: the files and the path are derived from the folder, and on destruction the
    // path is restored before the folder goes.
    const DataFolder folder{""};
    const std::string opener = folder.Path() + "/xdg-open", pipe = folder.Path() + "/pipe";
    const Variable path{"PATH", folder.Path()};
};

TEST(DesktopDevice, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    // Prints the number of arguments and the first of them. Had a shell evaluated the address,
    // $(id) would have been replaced and the text cut at the semicolon.
    const FakeOpener opener(R"(echo "$#:$1")");
    DesktopDevice device("/assets");
    for (const auto& [address, expected] : {std::pair{"mailto:a?b=$(id); c&d", "1:mailto:a?b=$(id); c&d\n"},
                                            {"--pages/privacy.html", "1:/assets/--pages/privacy.html\n"}}) {
        device.OpenLink(address);
        EXPECT_EQ(opener.Answer(), expected);
    }
}

TEST(DesktopDevice, AnOpenerIsReapedOnceItHasEndedAndIgnoresNoSignalOfTheGames) {
    const FakeOpener opener(
        R"(while read -r key value; do [ "$key" = SigIgn: ] && echo $$ $value; done < /proc/$$/status)");
    // As the programs do from their start.
    void (*const usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    DesktopDevice device("/assets");
    device.OpenLink("pages/privacy.html");
    // The signal was ignored while the opener was started, and a new program inherits that unless
    // it is reset on the way.
    std::signal(SIGXFSZ, usualHandler);
    std::istringstream answer(opener.Answer());
    pid_t process = 0;
    std::uint64_t ignored = 0;
    answer >> process >> std::hex >> ignored;
    ASSERT_TRUE(answer);
    // In the mask, bit n - 1 stands for signal n.
    EXPECT_EQ(ignored & (1u << (SIGXFSZ - 1)), 0u);

    // Signal 0 delivers nothing and just asks whether the process exists. The deadline turns an
    // opener that is never reaped into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A process that has ended but not been reaped still answers.
    while (kill(process, 0) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(kill(process, 0), -1);
}

TEST(Mixer, AVoiceNeverAnswersForTheNextUseOfItsChannel) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    Mixer mixer(Folders::Assets());
    // A clip that cannot be found gives kNoVoice, which never counts as playing.
    EXPECT_EQ(mixer.Play("Sounds/none", 1, false), Audio::kNoVoice);
    EXPECT_FALSE(mixer.IsPlaying(Audio::kNoVoice));

    for (const char* clip : {"Sounds/bubble_pop", "Sounds/bgm"}) {
        const Audio::Voice first = mixer.Play(clip, 1, true);
        EXPECT_TRUE(mixer.IsPlaying(first)) << clip;
        mixer.Stop(first);
        EXPECT_FALSE(mixer.IsPlaying(first)) << clip;
        const Audio::Voice second = mixer.Play(clip, 1, true);
        // The second sound may have taken over the channel of the first, yet the old voice must
        // neither stop it nor report it as its own.
        mixer.Stop(first);
        EXPECT_FALSE(mixer.IsPlaying(first)) << clip;
        EXPECT_TRUE(mixer.IsPlaying(second)) << clip;
    }
}

TEST(Mixer, SoundsThatFallTogetherComeOutLoudButUnclipped) {
    const DataFolder folder("");
    const std::string path = folder.Path() + "/mix.raw";
    {
        // The disk driver writes the mixed sound to the file. Both variables have to be set before
        // the mixer is built.
        const Variable driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", path);
        Mixer mixer(Folders::Assets());
        Audio::Voice last = Audio::kNoVoice;
        // Five clips, five copies of each: 25 sounds at nearly the same moment.
        for (const char* clip :
             {"play_clear", "bubble_bomb", "bubble_Sun", "bubble_lineburster", "clear_gift"})
            for (int copy = 0; copy < 5; ++copy) last = mixer.Play(std::string("Sounds/") + clip, 1, false);
        while (mixer.IsPlaying(last)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The mixer is gone by now, so the file is no longer being written.
    std::ifstream mix(path, std::ios::binary);
    float peak = 0;
    // Takes the file as raw floats, where full scale is 1.
    for (float sample; mix.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        peak = std::max(peak, std::abs(sample));
    // The upper bound leaves room below full scale, and the lower one rules out that the mix was
    // just turned down.
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.95f)));
}

}  // namespace
