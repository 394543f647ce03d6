#pragma once

#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include "engine/services/RemoteFetcher.h"

// Fetches https, http and file addresses with libcurl, each on a thread of its own. Certificates are checked.
// Destroying the fetcher gives up on what is still under way.
class CurlFetcher final : public RemoteFetcher {
public:
    struct Options {
        std::chrono::milliseconds maxTime = std::chrono::seconds(10);
        std::size_t maxBytes = 1 << 20;
        // Fetch then returns only with the answer, which makes a scripted run repeatable.
        bool isBlocking = false;
    };

    CurlFetcher() = default;
    explicit CurlFetcher(Options options) : options(options) {}

    void Fetch(const std::string& url, std::function<void(Result)> done) override;

private:
    Options options;
    std::vector<std::jthread> transfers;
};
