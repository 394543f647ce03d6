#pragma once

#include <sys/resource.h>

// While it lasts, no file of this process can grow past that size, as on a disk that has filled up. Whatever
// writes past it must itself keep the system from ending the process, as the game's files do.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};
