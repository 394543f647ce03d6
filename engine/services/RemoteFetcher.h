#pragma once

#include <functional>
#include <string>

// Fetches a small document without holding up the game.
class RemoteFetcher {
public:
    struct Result {
        std::string body;
        std::string error;  // Empty on success.
    };

    virtual ~RemoteFetcher() = default;

    // `done` is called once, on any thread, and never after the fetcher is destroyed.
    virtual void Fetch(const std::string& url, std::function<void(Result)> done) = 0;
};
