// A child process plays and notes, frame by frame, what it has reached and when. It is killed, and the next
// start must hold all that was noted more than a second before.

#include <fmt/core.h>
#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <span>
#include <thread>

#include "tools/driver/Driver.h"
#include "tools/driver/Monkey.h"
#include "tools/trials/Checks.h"
#include "tools/trials/ChildProcess.h"
#include "tools/trials/Navigator.h"
#include "tools/trials/Progress.h"
#include "tools/trials/ScratchFolder.h"
#include "tools/trials/ShortLevels.h"
#include "tools/trials/Trials.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// A change older than this must survive a kill. PlayForever also divides it into frames, so it has
// to stay one second for the pace to be real time.
constexpr Milliseconds kGrace{1000};
constexpr int kLongestLifeMilliseconds = 2200;
// Start-up takes a small part of a life, so some lives are cut short on purpose.
constexpr int kStartUpMilliseconds = 250;
constexpr int kKillsPerInstall = 10;
constexpr int kMonkeyFrames = 900;

// Lives in memory that parent and child share.
struct Diary {
    // What had been reached at the end of one frame.
    struct Entry {
        Clock::time_point time;
        Progress progress;
    };

    static std::shared_ptr<Diary> Share() {
        // A shared anonymous mapping stays common to both sides of a fork, so the parent can read
        // what the child wrote even after the child is killed. It has to exist before the
        // ChildProcess is made.
        void* memory =
            mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return {new (memory) Diary, [](Diary* diary) { munmap(diary, sizeof(Diary)); }};
    }

    void Note() {
        const Clock::time_point now = Clock::now();
        // Entries are at least a millisecond apart, so the 4400 places cover 4.4 seconds, twice
        // the longest life, even when frames run flat out. A full diary takes no more.
        if (count == std::ssize(entries) || (count > 0 && now - entries[count - 1].time < Milliseconds(1)))
            return;
        entries[count] = {now, Progress::Read()};
        // Raised only once the entry is complete: a kill between the two steps leaves a
        // half-written entry that Entries() does not show.
        ++count;
    }

    std::span<const Entry> Entries() const { return std::span(entries).first(count); }

    Entry entries[2 * kLongestLifeMilliseconds];
    std::atomic<int> count = 0;
};

// At a player's pace the saves come as late as they ever do. Flat out, one is nearly always being written.
void PlayForever(const std::string& folder, std::uint64_t seed, bool isPaced, Diary& diary) {
    // Empty until the game is up and has its short levels. Frames before that are neither counted
    // nor noted.
    std::optional<Clock::time_point> nextFrame;
    const auto afterFrame = [&] {
        if (!nextFrame) return;
        Progress::RaiseCounters();
        diary.Note();
        // The schedule advances by a fixed step and not from the current time, so a slow frame is
        // caught up by the next ones.
        if (isPaced)
            std::this_thread::sleep_until(*nextFrame += Clock::duration(kGrace) / Headless::kFramesPerSecond);
    };
    Driver driver({.host = {.dataFolder = folder, .seed = seed, .hasPicture = false},
                   .ads = ScriptedAds::Ending::Complete,
                   .afterFrame = afterFrame});
    UseShortLevels();
    nextFrame = Clock::now();
    // Ends only by the kill or by an exception. The latter ends the child by itself, which makes
    // Kill() answer false.
    while (true) {
        if (Navigator::IsOnMap()) Navigator(driver).StartLevel();
        Monkey(driver).Play(kMonkeyFrames);
        Checks::RequireNoFaults(driver);
    }
}

class Install {
public:
    // Answers the age of the oldest change that the kill cost.
    Milliseconds PlayAndKill(Random& random) {
        const auto diary = Diary::Share();
        // Every draw is made here in the parent, before the fork. A draw in the child would not
        // advance the parent's generator.
        const std::uint64_t seed = random.Next();
        const bool isPaced = random.Chance(0.4f);
        const int longest = random.Chance(0.15f) ? kStartUpMilliseconds : kLongestLifeMilliseconds;
        ChildProcess game([&] { PlayForever(folder.Path(), seed, isPaced, *diary); });
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, longest * 1000)));
        // Taken before the signal, so the wait for the child's end does not add to the age of a
        // loss.
        const Clock::time_point death = Clock::now();
        if (!game.Kill()) throw DriverError("the game ended before it was killed");

        const Progress found = Progress::AtNextStart(folder.Path());
        // Compares with the start before and keeps the new reading in one step. What one start has
        // found may not be missing at the next, however recent it was.
        if (const std::string loss = found.LossSince(std::exchange(kept, found)); !loss.empty())
            throw DriverError(loss + " since the start before");
        // Entries are in order of time and their numbers only rise, so the first one that shows a
        // loss is the oldest. With death at 2000 ms, a loss noted at 1400 ms is 600 ms old and
        // allowed, while one noted at 900 ms is 1100 ms old and fails.
        for (const auto& [time, progress] : diary->Entries()) {
            const std::string loss = found.LossSince(progress);
            if (loss.empty()) continue;
            const auto age = std::chrono::duration_cast<Milliseconds>(death - time);
            if (age > kGrace) throw DriverError(fmt::format("{}, reached {} ms before", loss, age.count()));
            return age;
        }
        return {};
    }

private:
    const ScratchFolder folder;
    Progress kept;
};

void RunKills(long count, std::uint64_t seed) {
    Random random(seed);
    std::optional<Install> install;
    Milliseconds oldestLoss{};
    int failures = 0;
    for (long kill = 0; kill < count; ++kill) {
        // A new folder comes after every ten kills and after each failure, so that one damaged
        // install does not fail the kills that follow.
        if (!install || kill % kKillsPerInstall == 0) install.emplace();
        try {
            oldestLoss = std::max(oldestLoss, install->PlayAndKill(random));
        } catch (const std::exception& error) {
            fmt::print("seed {}, kill {} FAILED: {}\n", seed, kill + 1, error.what());
            ++failures;
            install.reset();
        }
    }
    fmt::print("seed {}: {} kills, {} failed; otherwise the oldest change lost was {} ms old\n", seed, count,
               failures, oldestLoss.count());
    if (failures > 0) throw DriverError("the game did not stand every kill");
}

}  // namespace

bool Trials::Kills(const Options& options) {
    std::deque<ChildProcess> workers;
    // The shares add up to the count: 10 kills over 4 jobs give 2, 2, 3 and 3. Workers are
    // processes and not threads, because each of them forks games of its own. A deque builds them
    // in place, as they can be neither copied nor moved.
    for (int job = 0; job < options.jobs; ++job)
        workers.emplace_back([&] { RunKills((options.count + job) / options.jobs, options.seed + job); });
    return std::ranges::count_if(workers, &ChildProcess::Succeeds) == options.jobs;
}
