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
    struct Limits {
        std::chrono::milliseconds time = std::chrono::seconds(10);
        std::size_t bytes = 1 << 20;
    };

    CurlFetcher() = default;
    explicit CurlFetcher(Limits fetchLimits) : limits(fetchLimits) {}

    void Fetch(const std::string& url, std::function<void(Result)> done) override;

private:
    Limits limits;
    std::vector<std::jthread> transfers;
};
