#pragma once

#include <mutex>
#include <string>
#include <thread>

// A web server on a free local port that answers every request with one text.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body = "{}");
    ~LoopbackServer();

    const std::string& Url() const { return url; }
    void SetBody(std::string value);

private:
    void Answer(int connection);

    int listener;
    std::string url;
    std::mutex mutex;
    std::string body;
    std::thread thread;
};
