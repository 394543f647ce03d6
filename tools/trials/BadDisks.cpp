// A player with saves plays on, and quits, where nothing more can be written.

#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "tools/driver/Driver.h"
#include "tools/driver/Monkey.h"
#include "tools/trials/ChildProcess.h"
#include "tools/trials/Navigator.h"
#include "tools/trials/Progress.h"
#include "tools/trials/ScratchFolder.h"
#include "tools/trials/ShortLevels.h"
#include "tools/trials/Trials.h"

namespace {

constexpr int kCleared = 105;

// A write that reaches the limit breaks off in the middle, as on a disk that fills up.
template <rlim_t kBytes>
void LimitFileSize(const std::string&) {
    // By default this signal would kill the process at the limit. Ignored, it lets the write come
    // back short or with an error that the game has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kBytes, kBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Without write permission on the folder, no file in it can be created, renamed or deleted.
void MakeReadOnly(const std::string& folder) {
    chmod(folder.c_str(), S_IRUSR | S_IXUSR);
    // Permissions bind even root once it has given up its capabilities.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    // The zeroed sets leave no capability effective, permitted or inheritable, and pid 0 stands
    // for the calling thread.
    syscall(SYS_capset, &header, none);
}

struct BadDisk {
    std::string_view name;
    void (*spoil)(const std::string& folder);
};

constexpr BadDisk kBadDisks[] = {
    {"a full disk", LimitFileSize<0>},
    {"a disk that takes 100 bytes of a file", LimitFileSize<100>},
    {"a disk that takes only the small files", LimitFileSize<1500>},
    {"a read-only folder", MakeReadOnly},
};

void Play(Driver& driver, long frames) {
    UseShortLevels();
    Progress::RaiseCounters();
    Navigator navigator(driver);
    navigator.StartLevel();
    Monkey(driver).Play(frames);
    navigator.GoToMap();
    driver.Restart();
}

// Plays once on a good disk and notes the progress, then plays on from the same folder in a child
// whose disk is spoilt. The parent finally compares what a next start would load with what was
// noted.
void Try(const BadDisk& disk, const Trials::Options& options) {
    const ScratchFolder folder;
    const HeadlessOptions host{.dataFolder = folder.Path(), .seed = options.seed};
    {
        // The inner scope ends this game before its saves are read back.
        Driver driver({.host = host, .headStart = {.cleared = kCleared}});
        Play(driver, options.count);
    }
    const Progress before = Progress::AtNextStart(folder.Path());

    // The file size limit and the lost capabilities last as long as the process, so they are
    // confined to a child.
    ChildProcess game([&] {
        // Every save is going to log an error.
        if (!std::freopen("/dev/null", "w", stderr)) throw DriverError("there is no /dev/null");
        // Spoilt before the driver exists, so that starting up meets the bad disk too.
        disk.spoil(folder.Path());
        Driver driver({.host = host});
        Play(driver, options.count);
        // Without a logged error the trial would prove nothing, as the disk may never have refused
        // a write.
        if (driver.Host().Errors().empty()) throw DriverError("no write has failed");
    });
    const bool hasPlayedOn = game.Succeeds();
    // The folder's mode outlives the child. It is restored before the throw below, so the folder
    // is accessible again on either path.
    chmod(folder.Path().c_str(), S_IRWXU);
    if (!hasPlayedOn) throw DriverError("the game did not play on and report its failed writes");
    if (const std::string loss = Progress::AtNextStart(folder.Path()).LossSince(before); !loss.empty())
        throw DriverError(loss);
}

}  // namespace

// A failure is printed and remembered, and the remaining disks are still tried.
bool Trials::BadDisks(const Options& options) {
    bool isSound = true;
    for (const BadDisk& disk : kBadDisks) {
        try {
            Try(disk, options);
            fmt::print("{}: the game plays on and the earlier saves are whole\n", disk.name);
        } catch (const std::exception& error) {
            fmt::print("{} FAILED: {}\n", disk.name, error.what());
            isSound = false;
        }
    }
    return isSound;
}
