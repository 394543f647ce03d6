/*
 * Serves one replaceable text over HTTP on the local machine. A background thread accepts
 * connections one at a time and gives each the current body, whatever was requested; the mutex
 * lets a test change that body meanwhile.
 */
#include "tests/e2e/support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

LoopbackServer::LoopbackServer(std::string body)
    : listener(socket(AF_INET, SOCK_STREAM, 0)), body(std::move(body)) {
    // The port stays zero, so the system picks a free one, which getsockname then reads back for
    // the url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback interface");
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));

    thread = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
            Answer(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends its loop. Closing comes after the
    // join, so the thread never uses a closed descriptor.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void LoopbackServer::SetBody(std::string value) {
    const std::lock_guard lock(mutex);
    body = std::move(value);
}

void LoopbackServer::Answer(int connection) {
    std::string request;
    // Reads up to the blank line that ends the headers, or until the client hangs up.
    for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;)
        request += byte;

    const std::lock_guard lock(mutex);
    const std::string response = fmt::format(
        "HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
    // MSG_NOSIGNAL keeps a client that has already left from killing the test process with
    // SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
