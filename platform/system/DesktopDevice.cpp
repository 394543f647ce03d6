#include "platform/system/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "engine/core/Log.h"

namespace {

bool HasScheme(const std::string& address) {
    const auto end = address.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    return end != 0 && end != std::string::npos && address[end] == ':';
}

}  // namespace

DateTime DesktopDevice::Now() {
    const std::time_t now = UnixTime();
    std::tm local{};
    // The machine may have been taken to another time zone since the last reading.
    tzset();
    localtime_r(&now, &local);
    return {now + local.tm_gmtoff};
}

std::int64_t DesktopDevice::UnixTime() {
    return std::time(nullptr);
}

std::string DesktopDevice::Country() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        const char* mark = locale ? std::strchr(locale, '_') : nullptr;
        const auto isCapital = [](unsigned char letter) { return std::isupper(letter); };
        if (mark && isCapital(mark[1]) && isCapital(mark[2])) return {mark + 1, 2};
    }
    return "US";
}

void DesktopDevice::OpenLink(const std::string& address) {
    std::string program = "xdg-open";
    std::string target = HasScheme(address) ? address : assetFolder + "/" + address;
    char* const arguments[] = {program.data(), target.data(), nullptr};
    // The game ignores the signal of a file grown too large, and the browser must not inherit that.
    posix_spawnattr_t settings;
    posix_spawnattr_init(&settings);
    sigset_t usual;
    sigemptyset(&usual);
    sigaddset(&usual, SIGXFSZ);
    posix_spawnattr_setsigdefault(&settings, &usual);
    posix_spawnattr_setflags(&settings, POSIX_SPAWN_SETSIGDEF);
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program.c_str(), nullptr, &settings, arguments, environ);
    posix_spawnattr_destroy(&settings);
    if (error)
        Log::Error("Cannot open {} with {}: {}", target, program, std::strerror(error));
    else
        // The opener hands the link on and ends, mostly at once, but a browser that it starts itself keeps it
        // waiting; so it is reaped whenever it ends, without holding up a frame.
        std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
}
