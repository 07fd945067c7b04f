// A real HTTP server on the loopback interface.
#include "support/loopback_server.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/format.h"
#include "replay/virtual_device.h"

namespace ombrel {
namespace {

// Runs one thread that accepts a connection, reads its request, sends one reply and hangs up, then
// takes the next. `serve` fills the table of replies from the test's thread while `answer` reads
// it on the server's, so both hold the mutex. The constructor throws if it cannot listen, and the
// destructor ends the thread.
std::string readRequestPath(int connection) {
    std::string request;
    std::array<char, 1024> block;
    // A request may arrive in pieces, so it is read up to the blank line that ends its headers.
    while (!request.ends_with("\r\n\r\n")) {
        const ssize_t count = recv(connection, block.data(), block.size(), 0);
        if (count <= 0)
            break;
        request.append(block.data(), static_cast<std::size_t>(count));
    }
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

} // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // Port 0 lets the system choose a free one, which `getsockname` then tells.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "loopback server");
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
            answer(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from `accept` with an error, which ends its loop. The descriptor is closed
    // only after the join, when the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::getUrl(const std::string& path) const {
    return format("http://127.0.0.1:%d%s", port, path.c_str());
}

std::string LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
    return getUrl(path);
}

void LoopbackServer::answer(int connection) {
    const std::string path = readRequestPath(connection);
    const std::lock_guard lock(mutex);
    const Reply reply = replies.contains(path) ? replies.at(path) : Reply{.body = "Not found", .status = 404};

    std::string message = format("HTTP/1.1 %d Reply\r\nConnection: close\r\n", reply.status);
    if (!reply.location.empty())
        message += "Location: " + reply.location + "\r\n";
    const std::size_t length = reply.body.size() * reply.repeats;
    // Counts the whole body even if half is sent, so that the client can tell it was cut off.
    if (reply.tellsLength)
        message += format("Content-Length: %zu\r\n", length);
    message += "\r\n";
    send(connection, message.data(), message.size(), MSG_NOSIGNAL);
    // With the body "abc", 3 repeats and a break, `length` is 9 and `end` is 4: it sends "abc",
    // then "a". An empty body skips the loop, and so the division by its size.
    for (std::size_t sent = 0, end = length / (reply.breaksOff ? 2 : 1); sent < end;) {
        const std::size_t offset = sent % reply.body.size();
        const std::size_t count = std::min(reply.body.size() - offset, end - sent);
        const ssize_t result = send(connection, reply.body.data() + offset, count, MSG_NOSIGNAL);
        if (result <= 0)
            break;
        sent += static_cast<std::size_t>(result);
    }
}

bool waitForNetwork(VirtualDevice& device, const std::function<bool()>& condition) {
    return device.waitUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        },
        30'000 * VirtualDevice::kFrameTime);
}

} // namespace ombrel
