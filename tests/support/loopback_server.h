// A real HTTP server on the loopback interface.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace ombrel {

class VirtualDevice;

/// Answers 404 for what it has not been told to serve.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Where a redirect leads.
        std::string location;
        bool tellsLength = true;
        /// Hangs up after half of the body.
        bool breaksOff = false;
        /// How often the body is sent over, for a large one that the server need not hold.
        std::size_t repeats = 1;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// The address of a path that starts with a slash.
    std::string getUrl(const std::string& path) const;
    /// Gives the path's address.
    std::string serve(const std::string& path, Reply reply);

private:
    void answer(int connection);

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::thread thread;
};

/// Runs frames until the condition holds, giving the network real time to answer; false after half a minute.
bool waitForNetwork(VirtualDevice& device, const std::function<bool()>& condition);

} // namespace ombrel
