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
constexpr int tooLarge = 413;

struct Report {
    std::string channel;
    std::string content;

    HORDE_FIELDS(channel, content)
};

bool AnnouncesTooMuch(const Request& request) {
    return request.get_header_value<uint64_t>("Content-Length") > LocalServer::maxBodyBytes;
}

/// Refuses, before a byte of the body is read, a body announced past the limit, and any body that no route reads:
/// cpp-httplib would read it whole before it found no route for it.
httplib::Server::HandlerResponse Screen(const Request& request, Response& response) {
    const bool readsItsBody = request.method != "GET" && request.method != "HEAD";
    if (AnnouncesTooMuch(request)) {
        response.status = tooLarge;
    } else if (readsItsBody && !(request.method == "POST" && request.path == reportPath)) {
        response.status = notFound;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

/// The form of a report, read up to the limit: cpp-httplib would hold a chunked body, or one without a length, whole.
/// Sets the answer's status to what went wrong when there is none.
std::optional<httplib::Params> ReadForm(const Request& request, Response& response,
                                        const httplib::ContentReader& reader) {
    std::string body;
    bool tooLong = false;
    const auto take = [&](const char* data, size_t size) {
        tooLong = size > LocalServer::maxBodyBytes - body.size();
        if (!tooLong) body.append(data, size);
        return !tooLong;
    };
    // The parts of a multipart body are no fields of the form: they are read up to the limit, and dropped.
    const bool whole = request.is_multipart_form_data() ? reader([](const auto&) { return true; }, take) : reader(take);
    if (!whole) {
        if (tooLong) response.status = tooLarge;
        return std::nullopt;
    }
    httplib::Params form = request.params;
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::detail::parse_query_text(body, form);
    }
    return form;
}

/// The first value given, as cpp-httplib's own lookup reads it.
std::string FormValue(const httplib::Params& form, const std::string& name) {
    const auto [first, end] = form.equal_range(name);
    return first == end ? "" : first->second;
}

void AddRoutes(httplib::Server& server, const Path& packFolder, const Path& reportFile,
               const std::function<void(const std::string&)>& beforeFile) {
    server.Get(timePath, [](const Request&, Response& response) {
        response.set_content(std::to_string(std::time(nullptr)), "text/plain");
    });
    server.Get(fmt::format(R"({}/[^/]+/[^/]+/[^/]+/(Lua\.pack|Lua\.meta))", contentPath),
               [packFolder, &beforeFile](const Request& request, Response& response) {
                   if (beforeFile) beforeFile(request.matches[1].str());
                   const Path file = packFolder / request.matches[1].str();
                   if (std::filesystem::exists(file)) {
                       response.set_content(ReadBytes(file), "application/octet-stream");
                   } else {
                       response.status = notFound;
                   }
               });
    server.Post(reportPath,
                [reportFile](const Request& request, Response& response, const httplib::ContentReader& reader) {
                    const std::optional<httplib::Params> form = ReadForm(request, response, reader);
                    if (!form) return;
                    const Report report{FormValue(*form, "channel"), FormValue(*form, "content")};
                    AppendToFile(reportFile, ToJson(report) + "\n");
                });
    server.set_pre_routing_handler(Screen);
    // A client that asks first is refused before it sends anything.
    server.set_expect_100_continue_handler([](const Request& request, Response& response) {
        constexpr int goOn = 100;
        if (!AnnouncesTooMuch(request)) return goOn;
        response.status = tooLarge;
        return tooLarge;
    });
}

}  // namespace

LocalServer::LocalServer(const Path& packFolder, const Path& reportFile, int wantedPort)
    : server(std::make_unique<httplib::Server>()), port(wantedPort) {
    AddRoutes(*server, packFolder, reportFile, beforeFile);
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
