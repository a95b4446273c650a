/// Stands in for the content, time and report servers, on the loopback address. It runs on threads of its own, which
/// touch nothing of the game.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/io/Files.h"

namespace httplib {
class Server;
}

namespace horde {

struct Settings;

class LocalServer {
public:
    static constexpr int anyFreePort = 0;
    /// The longest request body that is read. A longer one is refused, and no more of it is read than this.
    static constexpr size_t maxBodyBytes = size_t{1} << 20;

    /// Serves the pack and digest in `packFolder` for every channel, version and catalog, and appends each report to
    /// `reportFile` as a line of JSON.
    LocalServer(const Path& packFolder, const Path& reportFile, int wantedPort = anyFreePort);
    ~LocalServer();

    int Port() const { return port; }
    /// Points the three addresses at this server.
    void FillIn(Settings& settings) const;
    /// Has the server's thread call `before` with the name of each file of the pack folder that is asked for, before
    /// it is answered, so that a test can look at a client that waits for it. Only before the first request.
    void BeforeEachFile(std::function<void(const std::string& name)> before) { beforeFile = std::move(before); }

private:
    std::function<void(const std::string& name)> beforeFile;  // first, so that it outlives the server's threads
    std::unique_ptr<httplib::Server> server;
    int port;
    std::jthread listener;
};

}  // namespace horde
