#include "desktop/net/LocalServer.h"

#include <httplib.h>

#include "engine/io/Json.h"
#include "framework/Settings.h"

namespace horde {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* host = "127.0.0.1";
constexpr const char* contentPath = "/game";
constexpr const char* timePath = "/match/common.php";
constexpr const char* reportPath = "/game/report.php";
constexpr int notFound = 404;

struct Report {
    std::string channel;
    std::string content;

    HORDE_FIELDS(channel, content)
};

void AddRoutes(httplib::Server& server, const Path& packFolder, const Path& reportFile) {
    server.Get(timePath, [](const Request&, Response& response) {
        response.set_content(std::to_string(std::time(nullptr)), "text/plain");
    });
    server.Get(fmt::format(R"({}/[^/]+/[^/]+/[^/]+/(Lua\.pack|Lua\.meta))", contentPath),
               [packFolder](const Request& request, Response& response) {
                   const Path file = packFolder / request.matches[1].str();
                   if (std::filesystem::exists(file)) {
                       response.set_content(ReadBytes(file), "application/octet-stream");
                   } else {
                       response.status = notFound;
                   }
               });
    server.Post(reportPath, [reportFile](const Request& request, Response&) {
        const Report report{request.get_param_value("channel"), request.get_param_value("content")};
        AppendToFile(reportFile, ToJson(report) + "\n");
    });
}

}  // namespace

LocalServer::LocalServer(const Path& packFolder, const Path& reportFile, int wantedPort)
    : server(std::make_unique<httplib::Server>()), port(wantedPort) {
    AddRoutes(*server, packFolder, reportFile);
    server->new_task_queue = [] { return new httplib::ThreadPool(1); };
    server->set_keep_alive_max_count(1);  // an idle connection would hold up the one worker, and quitting

    const bool bound =
        port == anyFreePort ? (port = server->bind_to_any_port(host)) > 0 : server->bind_to_port(host, port);
    if (!bound) Fail("the local content server cannot listen on {}", host);
    listener = std::jthread([this] { server->listen_after_bind(); });
    // A stop that came before this point would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    server->stop();
}

void LocalServer::FillIn(Settings& settings) const {
    const std::string origin = fmt::format("http://{}:{}", host, port);
    settings.contentAddress = origin + contentPath;
    settings.timeAddress = origin + timePath;
    settings.reportAddress = origin + reportPath;
}

}  // namespace horde
