/*
 * Serves one prebuilt HTTP response to client after client on a thread of its own. The constructor
 * binds and listens before the address can be read, so a test may connect at once. The destructor
 * wakes the thread, joins it, and only then closes the socket.
 */
#include "support/loopback_server.hpp"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace Testing {
namespace {

// Bounds the wait for a client that sends nothing, which would otherwise also hold up the join in
// the destructor.
constexpr timeval kPatience{.tv_sec = 2};

/// Returns when the listener is shut down.
void Serve(int listener, const HttpAnswer& answer) {
    const std::string response =
        fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: 5\r\nConnection: close\r\n\r\nHello", answer.Status,
                    answer.Date ? fmt::format("Date: {}\r\n", *answer.Date) : "");
    for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        std::array<char, 4096> request{};
        if (recv(client, request.data(), request.size(), 0) > 0) {
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
        }
    }
}

} // namespace

LoopbackServer::LoopbackServer(const std::optional<HttpAnswer>& answer)
    : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the kernel picks a free one, and getsockname writes it back here.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    _url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    // With no thread the kernel still completes connections into the backlog, and the client waits
    // for bytes that do not come.
    if (answer) {
        _thread = std::thread{Serve, _listener, *answer};
    }
}

LoopbackServer::~LoopbackServer() {
    // Makes a blocked accept fail, which ends the loop in Serve.
    shutdown(_listener, SHUT_RDWR);
    if (_thread.joinable()) {
        _thread.join();
    }
    close(_listener);
}

} // namespace Testing
