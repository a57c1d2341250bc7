/*
 * Serves canned answers over plain HTTP from one background thread. The thread first accepts one
 * connection per answer and records its request, then replies in reverse order, matching each
 * request to an answer by its tab name. The destructor wakes the thread, waits for it and only
 * then closes the sockets.
 */
#include "balance_sync/sheet_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace {

// `before` must occur in the text. If `after` does not, the rest of the text is returned. With
// "/values/" and "%21", "/values/Cats%21A1" gives "Cats".
std::string Between(const std::string& text, std::string_view before, std::string_view after) {
    const auto start = text.find(before) + before.size();
    return text.substr(start, text.find(after, start) - start);
}

// One `recv` may bring only part of the head, so it reads on until the blank line that ends it or
// until the client hangs up.
std::string ReadTarget(int connection) {
    std::string head;
    std::array<char, 1024> buffer{};
    while (!head.ends_with("\r\n\r\n")) {
        const auto count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) break;
        head.append(buffer.data(), count);
    }
    return Between(head, "GET ", " HTTP/");
}

}  // namespace

SheetServer::SheetServer(std::map<std::string, Answer> answers)
    : _answers(std::move(answers)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, so the system picks a free one and `getsockname` writes it back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    _port = ntohs(address.sin_port);
    // Started last, when the listener and the port are ready.
    _thread = std::thread{&SheetServer::Serve, this};
}

SheetServer::~SheetServer() {
    // Makes a blocked `accept` fail, which ends `Serve`; without it, `join` could wait forever.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    for (const int connection : _connections) close(connection);
    close(_listener);
}

std::string SheetServer::Url() const { return fmt::format("http://127.0.0.1:{}/sheets/", _port); }

std::vector<std::string> SheetServer::Requests() const {
    const std::scoped_lock lock{_mutex};
    return _requests;
}

void SheetServer::Serve() {
    while (_connections.size() < _answers.size()) {
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0) return;
        _connections.push_back(connection);
        std::string target = ReadTarget(connection);
        const std::scoped_lock lock{_mutex};
        _requests.push_back(std::move(target));
    }
    // Counts down with an unsigned index: three connections are answered as 2, 1, 0. No lock is
    // needed to read `_requests`, as only this thread changes it.
    for (auto index = _connections.size(); index-- > 0;) {
        const auto& [status, body] = _answers.at(Between(_requests[index], "/values/", "%21"));
        if (status == 0) continue;
        const std::string reply = fmt::format(
            "HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
        // `MSG_NOSIGNAL` keeps a client that has already hung up from killing the test process
        // with SIGPIPE.
        send(_connections[index], reply.data(), reply.size(), MSG_NOSIGNAL);
        // The pause lets each answer be handled before the next is sent.
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
}
