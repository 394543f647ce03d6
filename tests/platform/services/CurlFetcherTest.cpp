/*
 * Fetches real addresses through CurlFetcher, from files, from a small socket server and from an
 * openssl process, and checks the body or the error that comes back. The Fetch helper turns the
 * asynchronous callback into a blocking call, so most tests read as one line per case. LocalServer
 * answers on its own thread, one scripted answer per connection, and must outlive the fetch that
 * talks to it.
 */
#include "platform/services/CurlFetcher.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "engine/storage/DiskFiles.h"
#include "platform/system/Folders.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

// A local port that gives one answer to each connection, and falls silent when it has none left.
class LocalServer {
public:
    explicit LocalServer(std::vector<std::string> answers = {}) {
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Once listen has succeeded, clients can connect before the thread accepts them. A server
        // without answers uses this: the connection stands, but nothing is ever sent.
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0);
        getsockname(listener, generic, &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        serving = std::thread([this, answers] {
            for (const std::string& answer : answers) Serve(answer);
        });
    }
    ~LocalServer() {
        // Wakes a thread still blocked in accept, which then returns an error. The socket is
        // closed after the join, so its number cannot be reused while the thread still holds it.
        shutdown(listener, SHUT_RDWR);
        serving.join();
        close(listener);
    }

    std::string url;

private:
    void Serve(const std::string& answer) const {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        std::string request;
        // Reads up to the blank line that ends the request's head, or until the client hangs up.
        // Closing with unread data could reset the connection and lose the answer.
        for (char next; !request.ends_with("\r\n\r\n") && recv(connection, &next, 1, 0) == 1;)
            request += next;
        // Without the flag, a client that has already hung up would raise SIGPIPE and end the
        // whole test program.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        // The close also marks the end of a body that came without a Content-Length.
        close(connection);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread serving;
};

class CurlFetcherThreads : public testing::Test {
protected:
    // Makes curl go straight to the local server even where the environment names a proxy.
    CurlFetcherThreads() { setenv("no_proxy", "*", 1); }
};

RemoteFetcher::Result Fetch(const std::string& url, CurlFetcher::Options options = {}) {
    std::promise<RemoteFetcher::Result> answer;
    // Declared after the promise and so destroyed before it, since the callback refers to the
    // promise. A second call of the callback would throw in set_value.
    CurlFetcher fetcher(options);
    fetcher.Fetch(url, [&](RemoteFetcher::Result result) { answer.set_value(std::move(result)); });
    return answer.get_future().get();
}

TEST_F(CurlFetcherThreads, FetchesWithinItsLimitsAndSaysWhyNot) {
    const std::string path = Folders::Assets() + "/config.json";
    EXPECT_EQ(Fetch("file://" + path).body, DiskFiles().Read(path));
    EXPECT_THAT(Fetch("file://" + path, {.maxBytes = 10}).error, HasSubstr("larger than 10 bytes"));
    EXPECT_THAT(Fetch("file://" + path + ".absent").error, HasSubstr("read"));
    EXPECT_THAT(Fetch("ftp://127.0.0.1/").error, HasSubstr("Unsupported protocol"));
    const LocalServer server;
    EXPECT_THAT(Fetch(server.url, {.maxTime = std::chrono::milliseconds(50)}).error, HasSubstr("Timeout"));
}

TEST_F(CurlFetcherThreads, GivesUpSilentlyWhenDestroyed) {
    const LocalServer server;
    // With an hour to go, the test can end soon only if the destructor abandons the transfer.
    CurlFetcher fetcher({.maxTime = std::chrono::hours(1)});
    fetcher.Fetch(server.url, [](const RemoteFetcher::Result&) { ADD_FAILURE(); });
}

TEST_F(CurlFetcherThreads, TakesOnlyAWholeAndSuccessfulAnswer) {
    // The temporary server lives until the end of the full expression, and so until Fetch has
    // returned.
    const auto fetch = [](std::vector<std::string> answers) { return Fetch(LocalServer(answers).url); };
    const auto redirect = [](std::string to) { return "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n"; };

    // The redirect uses up the first connection and its answer; the new address is fetched over a
    // second one.
    const RemoteFetcher::Result moved = fetch({redirect("/new"), "HTTP/1.0 200 OK\r\n\r\n{\"gift\":[]}"});
    EXPECT_EQ(moved.error, "");
    EXPECT_EQ(moved.body, "{\"gift\":[]}");
    EXPECT_THAT(fetch({"HTTP/1.0 404 Not Found\r\n\r\n{}"}).error, HasSubstr("HTTP"));
    // Nine bytes are promised and two arrive.
    EXPECT_THAT(fetch({"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\n{}"}).error, HasSubstr("partial"));
    // A file address is accepted when asked for directly, as above, but not when a web server
    // redirects to it.
    EXPECT_THAT(fetch({redirect("file://" + Folders::Assets() + "/config.json")}).error,
                HasSubstr("Unsupported protocol"));
}

TEST_F(CurlFetcherThreads, RefusesACertificateThatNobodyVouchesFor) {
    const TemporaryFolder folder;
    const std::string command = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ed25519 -nodes -keyout key.pem -out server.pem -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 2>&1 && "
        "timeout 60 openssl s_server -key key.pem -www -accept 127.0.0.1:0 -naccept 1 2>&1",
        folder.Path());
    const std::unique_ptr<FILE, decltype(&pclose)> server(popen(command.c_str(), "r"), pclose);
    int port = 0;
    // Lines that do not match leave the port at zero, and the end of the output ends the loop.
    for (char line[256]; port == 0 && std::fgets(line, sizeof line, server.get());)
        std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
    ASSERT_NE(port, 0) << "openssl did not start a server";

    EXPECT_THAT(Fetch(fmt::format("https://127.0.0.1:{}/", port)).error, HasSubstr("peer certificate"));
}

}  // namespace
