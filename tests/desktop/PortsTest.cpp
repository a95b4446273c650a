/*
 * Drives the desktop HTTP client, local server, settings reader, analytics log, host and module
 * loader against real loopback sockets and temporary files. The socket tests share a fixture that
 * owns one folder and one client; a request moves on only while the test thread calls Poll, and
 * the test waits for its done flag. The servers they talk to run on a listener thread of their
 * own, so a test binds the port first, then starts the listener, and must stop the server before
 * the thread is joined at the end of the scope. Offer goes round the client with a raw socket, to
 * send bodies that a well-behaved client would not.
 */
#include <mutex>
#include <random>

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include "desktop/ChildProcess.h"
#include "desktop/SettingsFile.h"
#include "desktop/Trickle.h"
#include "desktop/host/AnalyticsFile.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/SharedObjectLoader.h"
#include "desktop/net/CurlHttp.h"
#include "desktop/net/LocalServer.h"
#include "engine/io/Json.h"
#include "support/EngineFixture.h"
#include "support/FailureOf.h"
#include "support/ScriptedPorts.h"

namespace horde {
namespace {

/// What a client that sends a body without end was told, and how much of the body had gone by then.
struct Offered {
    // Raw bytes of the answer, with status line and headers; empty if the server hung up without a
    // word.
    std::string answer;
    // Counts what the kernel accepted, chunk framing included and the head left out, so it can run
    // ahead of what the server has read.
    size_t sent = 0;
};

/// Sends `head`, then a body of `cap` bytes at most (in chunks when `chunked`), and stops when the server answers or
/// hangs up. The body is never ended, so only a server that refuses it answers before `cap`.
Offered Offer(int port, const std::string& head, bool chunked, size_t cap) {
    // Close-on-exec keeps a child process from inheriting the descriptor, which would hold the
    // connection open after the close below.
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; the SIGPIPE it would
    // otherwise raise ends the whole test program.
    EXPECT_EQ(send(connection, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));

    const std::string block(64 << 10, 'x');
    // A chunk is its length in hex, the data and a line end: 65536 bytes become "10000\r\n", the
    // block and "\r\n", 65545 bytes in all. No zero-length chunk is sent, so the body stays open.
    const std::string piece = chunked ? fmt::format("{:x}\r\n{}\r\n", block.size(), block) : block;
    constexpr int patience = 10'000;  // milliseconds
    Offered offered;
    // `at` is the place within the current piece. A send may take only part of a piece, and going
    // on from there keeps the chunk framing valid. The cap is checked between sends, so `sent` can
    // pass it by less than one piece.
    for (size_t at = 0; offered.sent < cap;) {
        pollfd watch{.fd = connection, .events = POLLIN | POLLOUT, .revents = 0};
        // Stops on a timeout and on anything but plain writability: an answer to read, a hang-up
        // or an error. A socket that is both readable and writable therefore stops the sending.
        if (poll(&watch, 1, patience) <= 0 || (watch.revents & ~POLLOUT) != 0) break;
        // Without MSG_DONTWAIT the call could block until the whole piece had gone, and an answer
        // that came meanwhile would go unnoticed.
        const ssize_t written = send(connection, piece.data() + at, piece.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written <= 0) break;
        offered.sent += static_cast<size_t>(written);
        at = (at + static_cast<size_t>(written)) % piece.size();
    }
    std::array<char, 4096> buffer;
    // Reads until the server closes, the connection fails or nothing comes for the full patience.
    // What was read before a reset is kept, since a server that leaves body bytes unread may well
    // end that way.
    for (pollfd watch{.fd = connection, .events = POLLIN, .revents = 0}; poll(&watch, 1, patience) > 0;) {
        const ssize_t got = recv(connection, buffer.data(), buffer.size(), 0);
        if (got <= 0) break;
        offered.answer.append(buffer.data(), static_cast<size_t>(got));
    }
    close(connection);
    return offered;
}

// Googletest builds a new fixture for each test, so neither files nor unfinished transfers pass
// from one test to the next.
class Sockets : public testing::Test {
protected:
    WebRequest Exchange(std::string url, std::optional<WebRequest::Form> form = {}) {
        return Exchange(WebRequest{.url = std::move(url), .form = std::move(form)});
    }

    // Runs one request to its end and returns a copy of it. The request is shared with the client,
    // which fills it in during Poll. Running out of time only records a failure, so the returned
    // request may then still be unfinished.
    WebRequest Exchange(WebRequest sent) {
        const auto request = std::make_shared<WebRequest>(std::move(sent));
        http.Send(request);
        EXPECT_TRUE(Eventually([&] {
            http.Poll();
            return request->done;
        }));
        return *request;
    }

    TemporaryFolder folder;
    CurlHttp http;
};

TEST_F(Sockets, TheLocalServerHandsOutThePackAndNothingElseAndKeepsReports) {
    // The zero bytes show that the body is not handled as a C string, and the ending that its last
    // bytes arrive.
    const std::string pack = std::string(300'000, '\0') + "end";
    const Path served = folder.path / "served";
    std::filesystem::create_directories(served);
    ReplaceFile(served / "Lua.pack", pack);
    ReplaceFile(served / "secret", "secret");
    ReplaceFile(folder.path / "Lua.meta", "outside");
    // The link lies inside the served folder but leads out of it, so a check of the name's place
    // alone would not catch it.
    std::filesystem::create_symlink(folder.path / "Lua.meta", served / "link");
    const LocalServer server(served, folder.path / "reports");
    Settings settings;
    // The server writes its own addresses into the settings, so the test reaches it as the game
    // would and needs no fixed port.
    server.FillIn(settings);

    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print 300 kB of body on a mismatch.
    EXPECT_TRUE(Exchange(settings.contentAddress + "/Any/9.9/Debug/Lua.pack").body == pack);
    // Whatever the path says, only the two files of the served folder come out.
    EXPECT_TRUE(Exchange(settings.contentAddress + "/%2e%2e/%2e%2e/%2e%2e/Lua.pack").body == pack);
    // Lua.meta exists only outside the served folder, so any answer with its text would mean that
    // the folder had been left. "secret" lies inside and must still not come out: being in the
    // folder is not enough. "Lua.packs" and the name with an encoded zero byte check that the name
    // is matched whole.
    for (const char* path : {"/a/b/c/Lua.meta", "/a/b/c/secret", "/a/b/c/link", "/a/b/c/Lua.pack%2F..%2Fsecret",
                             "/a/b/c/%2e%2e%2fLua.meta", "/a/b/%2e%2e%2f%2e%2e%2fLua.meta", "/a/b/c/%2Fetc%2Fpasswd",
                             "/a/b/c/..%2f..%2f..%2f..%2fsecret", "/a/b/c/Lua.pack%00", "/a/b/c/Lua.packs"}) {
        EXPECT_EQ(Exchange(settings.contentAddress + path).error, "HTTP status 404") << path;
    }
    // The answer is the time in seconds since 1970, as text; a minute's leeway covers a slow run.
    EXPECT_NEAR(ParseInt64(Exchange(settings.timeAddress).body).value(), std::time(nullptr), 60);

    // The text holds the characters that have a meaning in a form (+, &, = and %), a line break,
    // which also separates the records of the report file, and letters outside ASCII. It must come
    // back unchanged from one JSON record.
    const WebRequest::Form report = {{"content", "a+b&channel=100%\n错误"}, {"channel", "Test"}};
    EXPECT_TRUE(Exchange(settings.reportAddress, report).Succeeded());
    EXPECT_EQ(Json::Parse(ReadText(folder.path / "reports")).Find("content")->AsString(), report[0].second);
}

TEST_F(Sockets, TheLocalServerRefusesABodyPastItsLimitWithoutReadingIt) {
    const LocalServer server(folder.path, folder.path / "reports");
    Settings settings;
    server.FillIn(settings);
    // Cuts an address down to its path. `sizeof` counts the closing zero, so the search begins at
    // index 8, past the two slashes at 5 and 6, and finds the first slash after host and port.
    const auto pathOf = [](const std::string& address) { return address.substr(address.find('/', sizeof "http://")); };
    const std::string report = pathOf(settings.reportAddress);
    const std::string time = pathOf(settings.timeAddress);
    constexpr size_t limit = LocalServer::maxBodyBytes;
    // Far past the limit and what the sockets hold in flight, and little enough that a server which reads it all ends.
    constexpr size_t hostileCap = 64 << 20;
    // The announced length is never reached, as Offer stops at its cap. A refusal must therefore
    // come from the header alone or from counting what arrives.
    const std::string announced = "Content-Length: 1500000000\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n";

    // The rows go through the ways a body's end can be made known: a length, chunks, or neither.
    // The wrong path and the wrong method get 404 although their bodies are endless too, so the
    // answer must not wait for the body.
    const struct {
        std::string_view method;
        std::string path;
        std::string header;
        int status;
    } cases[] = {
        {"POST", report, announced, 413},
        {"POST", report, chunked, 413},
        {"POST", report, "", 413},  // without a length, read until the client hangs up
        {"POST", report, fmt::format("Content-Length: {}\r\n", limit + 1), 413},
        {"POST", "/game/other.php", chunked, 404},
        {"PUT", report, chunked, 404},
        {"GET", time, announced, 413},
        {"GET", time, chunked, 200},  // a GET is answered without its body
    };
    for (const auto& [method, path, header, status] : cases) {
        SCOPED_TRACE(fmt::format("{} {} with {}", method, path, header));
        // The header brings its own line end and the format adds the blank line that closes the
        // head. With an empty header that blank line still follows the content type directly.
        const Offered offered = Offer(server.Port(),
                                      fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                                  "application/x-www-form-urlencoded\r\n{}\r\n",
                                                  method, path, header),
                                      header == chunked, hostileCap);
        EXPECT_TRUE(offered.answer.starts_with(fmt::format("HTTP/1.1 {} ", status))) << offered.answer.substr(0, 40);
        // The 16 MiB are for bytes that the socket buffers took and the server never read. A
        // server that took everything would bring the count to the 64 MiB cap.
        EXPECT_LT(offered.sent, limit + (16 << 20));
    }

    // A report up to the limit is kept, with a length or in chunks, and the server still answers.
    const std::string filler = "content=&channel=Test";
    // The filler is the encoded form without its text, 21 bytes, and "x" needs no escape, so the
    // encoded body is exactly `limit` bytes long. The bound itself is thus allowed; one byte more
    // was refused above.
    const WebRequest::Form largest = {{"content", std::string(limit - filler.size(), 'x')}, {"channel", "Test"}};
    EXPECT_TRUE(Exchange(settings.reportAddress, largest).Succeeded());
    httplib::Client client("127.0.0.1", server.Port());
    const std::string chunkedReport = "content=in%20chunks&channel=Test";
    // A content provider given without a length makes the library send the body in chunks.
    const httplib::Result posted = client.Post(
        report,
        [&](size_t, httplib::DataSink& sink) {
            sink.write(chunkedReport.data(), chunkedReport.size());
            sink.done();
            return true;
        },
        "application/x-www-form-urlencoded");
    // An assertion, since the lines below read through the result, which holds no response if the
    // connection failed.
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200);
    const std::string reports = ReadText(folder.path / "reports");
    const std::vector<std::string_view> kept = Split(reports, "\n");
    // Two records and the empty text after the last line break make three. The count also shows
    // that none of the refused bodies left a record.
    ASSERT_EQ(kept.size(), 3u);  // and an empty text after the last line
    EXPECT_EQ(Json::Parse(kept[0]).Find("content")->AsString(), largest[0].second);
    EXPECT_EQ(Json::Parse(kept[1]).Find("content")->AsString(), "in chunks");
    EXPECT_EQ(Json::Parse(kept[1]).Find("channel")->AsString(), "Test");
}

TEST_F(Sockets, AnUntrustedCertificateIsRefused) {
    const Path key = folder.path / "key.pem";
    const Path certificate = folder.path / "certificate.pem";
    ChildProcess maker({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-addext",
                        "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate},
                       folder.path / "output");
    // The server reads both files when it is built, so the tool must have finished by then.
    ASSERT_EQ(maker.Wait(), 0) << maker.Output();

    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "welcome"; });
    // The port is bound and listening once this returns, so a request sent before the listener
    // thread runs waits in the queue and is not turned away.
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread is declared after the server, so it is joined before the server is destroyed. The
    // join waits for listen_after_bind to return, which takes the call to stop below.
    const std::jthread listener([&] { server.listen_after_bind(); });
    const WebRequest request = Exchange(fmt::format("https://127.0.0.1:{}/", port));
    server.stop();

    EXPECT_NE(request.error.find("certificate"), std::string::npos) << request.error;
    EXPECT_EQ(request.body, "");
}

TEST_F(Sockets, PlainHttpGoesToThisMachineOnly) {
    // The address is read as the connection reads it, so each way of writing a loopback number is one.
    for (const char* url :
         {"https://example.com/", "http://127.0.0.1:1/", "HTTP://LocalHost/", "http://[::1]:1/", "http://127.255.0.9/",
          "http://0x7f000001/", "http://2130706433/", "http://127.1/", "http://[0:0::1]/"}) {
        EXPECT_TRUE(IsAllowedAddress(url)) << url;
    }
    // Most of these look like loopback to a check of how the text begins. The host is what follows
    // the "@", what precedes the "#", or the whole of a longer name such as
    // "127.0.0.1.example.com". The ftp address does name this machine and fails by its scheme.
    for (const char* url :
         {"http://example.com/", "http://127.0.0.1.example.com/", "http://127.example.com/",
          "http://127.0.0.1@example.com/", "http://127.0.0.1:80@example.com/", "http://127.0.0.1%2eexample.com/",
          "http://example.com#@127.0.0.1/", "http://0x7f000001.example.com/", "http://localhost.example.com/",
          "http://localhost.evil/", "http://[::2]/", "http://128.0.0.1/", "http://10.0.0.1/", "ftp://127.0.0.1/",
          "file:///etc/passwd", "127.0.0.1", ""}) {
        // Goes through the client and not just the address check, so it also shows that the client
        // applies the rule before it fetches.
        EXPECT_TRUE(Exchange(url).error.starts_with("refused")) << url;
    }
}

TEST_F(Sockets, ASlowServerNeverHoldsUpAFrame) {
    using namespace std::chrono_literals;
    httplib::Server server;
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(1500ms);
        response.body = "late";
    });
    server.Get("/quick", [](const httplib::Request&, httplib::Response& response) { response.body = "soon"; });
    server.set_keep_alive_max_count(1);  // so that stopping need not wait for the client to hang up
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });
    // Starts a request without waiting for it, which Exchange would do, so that two can be under
    // way at once.
    const auto send = [&](std::string_view path) {
        auto request =
            std::make_shared<WebRequest>(WebRequest{.url = fmt::format("http://127.0.0.1:{}{}", port, path)});
        http.Send(request);
        return request;
    };

    // The slow request goes first: if transfers ran one after the other, the quick one could not
    // finish before it.
    const auto slow = send("/slow");
    const auto quick = send("/quick");
    std::chrono::steady_clock::duration longestPoll{};
    int frames = 0;
    bool quickCameFirst = false;
    for (const auto deadline = std::chrono::steady_clock::now() + 30s;
         !slow->done && std::chrono::steady_clock::now() < deadline; ++frames) {
        const auto start = std::chrono::steady_clock::now();
        http.Poll();
        longestPoll = std::max(longestPoll, std::chrono::steady_clock::now() - start);
        // Set if any frame saw the quick answer done while the slow one was still open.
        quickCameFirst |= quick->done && !slow->done;
        std::this_thread::sleep_for(5ms);
    }
    server.stop();

    EXPECT_EQ(slow->body, "late");
    EXPECT_EQ(quick->body, "soon");
    EXPECT_TRUE(quickCameFirst);
    // The slow answer takes 1500 ms and a frame sleeps 5 ms, about 300 frames at best; 100 leaves
    // room for sleeps that overrun.
    EXPECT_GT(frames, 100);
    // Only the calls to Poll are timed, not the sleeps between them, so one call that waited for
    // the network would show here.
    EXPECT_LT(longestPoll, 100ms);
}

TEST_F(Sockets, ABodyPastItsLimitFailsTheRequestAndIsNeverTakenWhole) {
    constexpr int64_t limit = 1 << 20;
    // Enough to tell a refusal from a whole download, and little enough that a client that takes it all still ends.
    constexpr size_t hostileCap = 64 << 20;
    const std::string block(64 << 10, 'x');
    // Atomic, because the server's threads add to it while the test thread resets and reads it.
    std::atomic<size_t> sent = 0;
    // Serves one block from `offset` on for both kinds of answer. A chunked body ends only when
    // done() is called, while one with a length ends by its count.
    const auto provide = [&](size_t offset, size_t size, httplib::DataSink& sink) {
        if (offset >= size) {
            sink.done();
            return true;
        }
        // Returning false breaks the answer off, so a client that never refuses still ends, with a
        // failure in place of 2 GiB of data.
        if (sent >= hostileCap) return false;
        const size_t part = std::min(block.size(), size - offset);
        sent += part;
        return sink.write(block.data(), part);
    };
    httplib::Server server;
    // "/length/N" announces its N bytes, "/chunked/N" sends them without a length.
    server.Get(R"(/(length|chunked)/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        const size_t size = std::stoull(request.matches[2]);
        if (request.matches[1] == "length") {
            // The provider runs after this handler has returned, so it must copy `size`. The
            // copied `provide` still refers to the block and the counter of the test, which
            // outlive the listener thread.
            response.set_content_provider(
                size, "application/octet-stream",
                [=](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, size, sink); });
        } else {
            response.set_chunked_content_provider(
                "application/octet-stream",
                [=](size_t offset, httplib::DataSink& sink) { return provide(offset, size, sink); });
        }
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });

    constexpr int64_t textLimit = WebRequest::textLimit;
    // 2 GiB is 2147483648, one more than a signed 32-bit number can hold, so a length kept in an
    // int would go wrong here.
    constexpr int64_t huge = int64_t{2} << 30;
    // A body of exactly the limit arrives and one byte more fails, both with a length and without.
    // The first can be refused by its header, the second only by counting what comes in.
    const struct {
        std::string_view kind;
        int64_t size;
        int64_t limit;
        bool whole;
    } cases[] = {
        {"length", limit, limit, true},         {"chunked", limit, limit, true},
        {"length", limit + 1, limit, false},    {"chunked", limit + 1, limit, false},
        {"length", huge, limit, false},         {"chunked", huge, limit, false},
        {"length", textLimit, textLimit, true}, {"chunked", textLimit + 1, textLimit, false},
    };
    for (const auto& [kind, size, bodyLimit, whole] : cases) {
        SCOPED_TRACE(fmt::format("{} bytes with {} under a limit of {}", size, kind, bodyLimit));
        sent = 0;
        WebRequest request{.url = fmt::format("http://127.0.0.1:{}/{}/{}", port, kind, size)};
        if (bodyLimit != textLimit) request.bounds.bodyLimit = bodyLimit;  // else the default
        const WebRequest answered = Exchange(std::move(request));
        if (whole) {
            EXPECT_TRUE(answered.Succeeded()) << answered.error;
            EXPECT_EQ(answered.body.size(), static_cast<size_t>(size));
        } else {
            EXPECT_EQ(answered.error, fmt::format("refused: the body is longer than {} bytes", bodyLimit));
            // clear() would leave the storage in place. A capacity equal to that of a new string
            // shows that a refused body also gives its memory back.
            EXPECT_EQ(answered.body.capacity(), std::string().capacity());
            // Cut off at the limit, give or take what the sockets had in flight.
            EXPECT_LT(sent, static_cast<size_t>(bodyLimit) + (16 << 20));
        }
    }
    server.stop();
}

TEST_F(Sockets, AStalledOrTricklingTransferFailsAtItsBoundAndASlowHonestOneArrives) {
    using namespace std::chrono_literals;
    // Ends the answers that would otherwise trickle on for ever; it is atomic because handlers on
    // the server's threads watch it.
    std::atomic<bool> stopping = false;
    httplib::Server server;
    // "/N/every/MS" sends N bytes every MS milliseconds, for ever; "/honest" 60 kB at 40 kB a second.
    server.Get(R"(/(\d+)/every/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        const size_t piece = std::stoull(request.matches[1]);
        Send(response, {std::string(piece, 'x'), piece, std::chrono::milliseconds(std::stoi(request.matches[2])), true},
             stopping);
    });
    server.Get("/honest", [&](const httplib::Request&, httplib::Response& response) {
        Send(response, {std::string(60'000, 'x'), 4000, 100ms}, stopping);
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });

    // The fields left unnamed keep their defaults, so each helper changes only the bound it is
    // for.
    const auto within = [](double seconds) { return WebRequest::Bounds{.seconds = seconds}; };
    const auto atLeast = [](int64_t bytes, double seconds) {
        return WebRequest::Bounds{.minimumBytes = bytes, .windowSeconds = seconds};
    };
    // Two bytes every 250 ms are 8 a second, and 300 every 400 ms are 750, both under the 1000
    // asked for. The honest answer brings 4000 bytes every 100 ms, about 20,000 in each
    // half-second window, and is whole after some 1.5 s.
    const struct {
        std::string_view path;
        WebRequest::Bounds bounds;
        std::string_view error;  // how it begins; none for a body that arrives whole
    } cases[] = {
        {"/2/every/250", within(1), "timed out: no whole answer within 1 s"},
        {"/2/every/250", atLeast(1000, 1), "too slow: "},
        // Bursts that a check of the speed of the moment would take for a live connection: 750 bytes a second.
        {"/300/every/400", atLeast(1000, 1), "too slow: "},
        {"/honest", {.seconds = 10, .minimumBytes = 1000, .windowSeconds = 0.5}, ""},
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    // All four run at once through the one client, so the test lasts about as long as its slowest
    // case and the bounds are seen to hold for each request by itself.
    for (const auto& item : cases) {
        requests.push_back(std::make_shared<WebRequest>(
            WebRequest{.url = fmt::format("http://127.0.0.1:{}{}", port, item.path), .bounds = item.bounds}));
        http.Send(requests.back());
    }
    const auto sent = std::chrono::steady_clock::now();
    std::vector<std::chrono::duration<double>> took(requests.size());
    EXPECT_TRUE(Eventually([&] {
        http.Poll();
        for (size_t i = 0; i < requests.size(); ++i) {
            // Zero means that no time has been noted yet, so the first Poll after which the
            // request is done fixes its time.
            if (requests[i]->done && took[i] == 0s) took[i] = std::chrono::steady_clock::now() - sent;
        }
        return std::ranges::all_of(requests, &WebRequest::done);
    }));
    // Must come before the stop: the listener cannot finish while a handler is still sending an
    // endless answer.
    stopping = true;
    server.stop();

    // The table gives only the beginning of this error; here its end is checked, which names the
    // window and the minimum from the bounds.
    EXPECT_TRUE(requests[1]->error.ends_with(" bytes in 1 s, where 1000 are the least")) << requests[1]->error;
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto& [path, bounds, error] = cases[i];
        SCOPED_TRACE(fmt::format("{} after {:.2f} s", path, took[i].count()));
        if (error.empty()) {
            EXPECT_TRUE(requests[i]->Succeeded()) << requests[i]->error;
            EXPECT_EQ(requests[i]->body.size(), 60'000u);
        } else {
            EXPECT_TRUE(requests[i]->error.starts_with(error)) << requests[i]->error;
            // What had arrived before the bound was hit is dropped, so a caller never gets part of
            // a body.
            EXPECT_EQ(requests[i]->body, "");
            EXPECT_LT(took[i], 3s);
        }
    }
}

TEST_F(Sockets, ARequestFollowsAFewRedirectionsToAllowedAddressesWithinItsFirstBounds) {
    using namespace std::chrono_literals;
    httplib::Server server;
    // "/hop/N" moves N times before it answers; "/STATUS/to/WHERE" moves once with that status, to "/WHERE" or to an
    // address.
    server.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        const int left = std::stoi(request.matches[1]);
        if (left == 0) return response.set_content("arrived", "text/plain");
        // From "/hop/5" the address "4" leads to "/hop/4", so the client must resolve it against
        // the address it has just asked.
        response.set_redirect(fmt::format("{}", left - 1), 302);  // relative to "/hop/"
    });
    // The last part of the pattern takes the rest of the path, so moves can be chained:
    // "/301/to/308/to/echo" leads to "/308/to/echo" and from there to "/echo".
    const auto move = [](const httplib::Request& request, httplib::Response& response) {
        const std::string where = request.matches[2];
        response.set_redirect(where.find("://") != std::string::npos ? where : "/" + where,
                              std::stoi(request.matches[1]));
    };
    server.Get(R"(/(\d+)/to/(.*))", move);
    server.Post(R"(/(\d+)/to/(.*))", move);
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.method + " " + request.body, "text/plain");
    };
    server.Get("/echo", echo);
    server.Post("/echo", echo);
    // Without a status set_redirect answers 302. Going from a to b and back to a is reported on
    // the second visit to a, long before the bound on the number of moves.
    server.Get("/loop/a", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("b"); });
    server.Get("/loop/b", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("a"); });
    server.Get("/late/move", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(700ms);
        response.set_redirect("answer");
    });
    server.Get("/late/answer", [](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(700ms);
        response.set_content("late", "text/plain");
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });
    const std::string origin = fmt::format("http://127.0.0.1:{}", port);

    const WebRequest::Form form = {{"a", "b"}};
    // Five moves are followed and a sixth is not. A form is sent again after 301, 302, 307 and
    // 308, but 303 turns the request into a GET without a body, which the echo shows as "GET ". A
    // 304 is no move even when it names a location.
    const struct {
        std::string path;
        bool post;
        std::string answer;  // the body, or how the error begins
    } cases[] = {
        {"/hop/5", false, "arrived"},
        {"/hop/6", false, "too many redirects: more than 5"},
        {"/loop/a", false, "redirect loop: back to " + origin + "/loop/a"},
        {"/301/to/echo", false, "GET "},
        {"/308/to/echo", false, "GET "},
        {"/303/to/echo", true, "GET "},  // the answer is elsewhere; the form has been taken
        {"/302/to/echo", true, "POST a=b"},
        {"/307/to/echo", true, "POST a=b"},
        {"/301/to/308/to/echo", true, "POST a=b"},
        {"/302/to/http://example.com/echo", false, "refused: redirected to http://example.com/echo, neither"},
        {"/302/to/ftp://127.0.0.1/echo", false, "refused: redirected to ftp://127.0.0.1/echo, neither"},
        {"/302/to/file:///etc/passwd", false, "refused: redirected to file:///etc/passwd, neither"},
        {"/304/to/echo", false, "HTTP status 304"},
    };
    for (const auto& [path, post, answer] : cases) {
        SCOPED_TRACE(path);
        const WebRequest answered = Exchange(origin + path, post ? std::optional(form) : std::nullopt);
        // The table does not say which rows should fail. An unexpected success would compare a
        // body with the text of an error, and the other way round, so either mix-up fails.
        if (answered.Succeeded()) {
            EXPECT_EQ(answered.body, answer);
        } else {
            EXPECT_TRUE(answered.error.starts_with(answer)) << answered.error;
            EXPECT_EQ(answered.body, "");
        }
    }
    // Each hop is in time, but not the two together.
    WebRequest late{.url = origin + "/late/move", .bounds = {.seconds = 1}};
    EXPECT_TRUE(Exchange(std::move(late)).error.starts_with("timed out: no whole answer within 1 s"));
    server.stop();
}

/// `piece` repeated `repeats` times, as a server sends it with "Content-Encoding: gzip" or "deflate".
std::string Encoded(std::string_view encoding, std::string_view piece, size_t repeats = 1) {
    z_stream stream{};
    // zlib picks the wrapper by the window bits: 15 writes the zlib header, which is what HTTP
    // calls "deflate", and 16 more writes a gzip header.
    const int format = encoding == "gzip" ? MAX_WBITS + 16 : MAX_WBITS;
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, format, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string encoded;
    std::array<char, 64 << 10> out;
    // One round more than `repeats`: the last brings no input and only finishes the stream, which
    // writes out what zlib still holds and the checksum.
    for (size_t i = 0; i <= repeats; ++i) {
        const bool last = i == repeats;
        // The cast is needed because zlib declares its input pointer without const; deflate only
        // reads from it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(last ? "" : piece.data()));
        stream.avail_in = last ? 0 : static_cast<uInt>(piece.size());
        // A full output buffer may mean that more is waiting, so the call is repeated. Once a
        // buffer is left with room, all the input of this round has been taken.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = out.size();
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            encoded.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return encoded;
}

TEST_F(Sockets, ACompressedAnswerArrivesDecodedAndItsSizeBoundCountsTheDecodedBytes) {
    constexpr int64_t limit = 1 << 20;
    // A fixed seed gives the same bytes in every run, and with them the same encoded sizes, on
    // which the cases depend.
    std::mt19937 random(27);
    // Gives `size` characters out of the `letters` that begin at `first`: '0' and 10 make digits,
    // '\0' and 256 make every byte value.
    const auto randomText = [&](size_t size, char first, int letters) {
        std::string text(size, first);
        for (char& letter : text) letter = static_cast<char>(first + random() % letters);
        return text;
    };
    const std::string digest = "d41d8cd98f00b204e9800998ecf8427e";
    // 3,000,000 bytes fit under three times the limit, 3,145,728, but not under twice, 2,097,152,
    // while the encoded form is shorter than both. The refusal at twice the limit therefore has to
    // count decoded bytes.
    const std::string pack = randomText(3'000'000, '0', 10);  // about twice as long as its encoded form
    // Exactly the limit once decoded but longer on the wire, so a client that held the wire length
    // against the limit would wrongly refuse it.
    const std::string noise = randomText(limit, '\0', 256);   // longer encoded than it is
    const std::string zeros(1 << 20, '\0');
    constexpr size_t bombRepeats = 128;  // 128 MiB, from about 0.6 MiB
    const std::map<std::string, std::string, std::less<>> files = {
        {"gzip/Lua.meta", Encoded("gzip", digest)},         {"gzip/Lua.pack", Encoded("gzip", pack)},
        {"deflate/Lua.pack", Encoded("deflate", pack)},     {"gzip/noise", Encoded("gzip", noise)},
        {"gzip/bomb", Encoded("gzip", zeros, bombRepeats)}, {"compress/Lua.pack", pack},
    };
    // The cases rest on these two sizes. The noise must be over the limit on the wire, and the
    // bomb under it, so that its announced length gives no cause for refusal.
    ASSERT_GT(files.at("gzip/noise").size(), static_cast<size_t>(limit));
    ASSERT_LT(files.at("gzip/bomb").size(), static_cast<size_t>(limit));

    // "/ENCODING/NAME" is that file, encoded so, with its length, whatever the request asked for; as a file store that
    // holds files uploaded compressed serves them.
    std::mutex asked;
    std::vector<std::string> accepted;
    httplib::Server server;
    server.Get(R"(/(\w+)/([\w.]+))", [&](const httplib::Request& request, httplib::Response& response) {
        const std::string& file = files.at(request.matches[1].str() + "/" + request.matches[2].str());
        {
            // Handlers may run on several threads and all append to this list. The map of files
            // needs no lock, as it is only read.
            const std::scoped_lock lock(asked);
            accepted.push_back(request.get_header_value("Accept-Encoding"));
        }
        response.set_header("Content-Encoding", request.matches[1]);
        response.set_content_provider(
            file.size(), "application/octet-stream", [&file](size_t offset, size_t, httplib::DataSink& sink) {
                // Small pieces with a pause spread the answer over many calls to Poll, so the loop
                // below sees progress and memory midway and not only at the end.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return sink.write(file.data() + offset, std::min<size_t>(16 << 10, file.size() - offset));
            });
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });

    const struct {
        std::string_view path;
        int64_t limit;
        // A pointer spares a copy of megabytes, and null marks the rows that must fail.
        const std::string* body;  // none for a refusal
        std::string_view error;   // how it begins
    } cases[] = {
        {"/gzip/Lua.meta", WebRequest::textLimit, &digest, ""},
        {"/gzip/Lua.pack", limit * 3, &pack, ""},
        {"/deflate/Lua.pack", limit * 3, &pack, ""},
        {"/gzip/noise", limit, &noise, ""},
        {"/gzip/Lua.pack", limit * 2, nullptr, "refused: the body is longer than 2097152 bytes"},
        {"/gzip/bomb", limit, nullptr, "refused: the body is longer than 1048576 bytes"},
        // An encoding that cannot be decoded is a failure, not a body.
        {"/compress/Lua.pack", limit * 3, nullptr, "Unrecognized or bad HTTP Content or Transfer-Encoding"},
    };
    for (const auto& [path, bodyLimit, body, error] : cases) {
        SCOPED_TRACE(fmt::format("{} under a limit of {}", path, bodyLimit));
        // Exchange would show only the finished request, whereas the highest progress and memory
        // have to be sampled after each Poll.
        const auto request = std::make_shared<WebRequest>(
            WebRequest{.url = fmt::format("http://127.0.0.1:{}{}", port, path), .bounds = {.bodyLimit = bodyLimit}});
        http.Send(request);
        float mostProgress = 0;
        size_t mostHeld = 0;
        EXPECT_TRUE(Eventually([&] {
            http.Poll();
            mostProgress = std::max(mostProgress, request->progress);
            mostHeld = std::max(mostHeld, request->body.capacity());
            return request->done;
        }));
        // The progress is of the bytes on the wire, and the body, which grows by doubling, never far outgrows the
        // limit.
        EXPECT_LE(mostProgress, 1);
        EXPECT_LE(mostHeld, static_cast<size_t>(bodyLimit) * 2);
        if (body) {
            EXPECT_TRUE(request->Succeeded()) << request->error;
            EXPECT_TRUE(request->body == *body) << request->body.size() << " bytes";
            // Exactly 1 although the body is longer than what was sent, as both sides of the
            // fraction count encoded bytes.
            EXPECT_EQ(request->progress, 1);
        } else {
            EXPECT_TRUE(request->error.starts_with(error)) << request->error;
            EXPECT_EQ(request->body.capacity(), std::string().capacity());
        }
    }
    server.stop();
    // The server sends encoded answers unasked, so only the recorded headers show that the client
    // does offer both encodings. Others may stand in the list too.
    for (const std::string& encodings : accepted) {
        EXPECT_NE(encodings.find("gzip"), std::string::npos) << encodings;
        EXPECT_NE(encodings.find("deflate"), std::string::npos) << encodings;
    }
}

TEST(SettingsFile, AFaultIsNamedByItsKey) {
    const TemporaryFolder folder;
    const Path file = folder.path / "settings.json";
    // A file that does not exist is no error: the result is empty and the caller can tell it from
    // a faulty file, which throws.
    EXPECT_FALSE(ReadSettingsFile(file));

    // Left without its closing brace, so that each row below can add members and close the object.
    const std::string sound = R"({"contentAddress": "https://a/game", "timeAddress": "https://a/t")";
    // Pairs the rest of the file with the word the error must contain. A key that is not known is
    // refused under its own spelling, as with "modulePublickey". The last row is not valid JSON
    // and has no key to blame, so the file is named.
    const std::pair<std::string, std::string> cases[] = {
        {"}", "reportAddress"},
        {R"(, "reportAddress": 5})", "reportAddress"},
        {R"(, "reportAddress": "http://example.com/r"})", "reportAddress"},
        {R"(, "reportAddress": "https://a/r", "modulePublicKey": "abcd"})", "modulePublicKey"},
        {R"(, "reportAddress": "https://a/r", "modulePublickey": ""})", "modulePublickey"},
        {R"(, "reportAddress": "https://a/r", "maxPackBytes": 0})", "maxPackBytes"},
        {R"(, "reportAddress": "https://a/r", "maxPackBytes": "1000"})", "maxPackBytes"},
        {R"(, "reportAddress": "https://a/r", "textSeconds": 0})", "textSeconds"},
        {R"(, "reportAddress": "https://a/r", "minPackBytesPerSecond": -1})", "minPackBytesPerSecond"},
        {R"(, "reportAddress": "https://a/r", "packRateSeconds": 0})", "packRateSeconds"},
        {",", "settings.json"},
    };
    for (const auto& [rest, named] : cases) {
        ReplaceFile(file, sound + rest);
        try {
            ReadSettingsFile(file);
            // Reached only if nothing was thrown; without it a fault that is let through would
            // pass unnoticed.
            ADD_FAILURE() << "accepted " << rest;
        } catch (const Error& failure) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, named, failure.what());
        }
    }
    ReplaceFile(file, sound + R"(, "reportAddress": "https://a/r"})");
    EXPECT_EQ(ReadSettingsFile(file).value().timeAddress, "https://a/t");
    // A key that is left out keeps the default of Settings.
    EXPECT_EQ(ReadSettingsFile(file).value().maxPackBytes, Settings().maxPackBytes);
    ReplaceFile(file, sound + R"(, "reportAddress": "https://a/r", "maxPackBytes": 5000000000})");
    // 5,000,000,000 is more than 2^32 = 4,294,967,296, so the number must not pass through a
    // 32-bit type on its way.
    EXPECT_EQ(ReadSettingsFile(file).value().maxPackBytes, 5'000'000'000);
}

TEST(SettingsFile, AnAddressThatIsWrongOrMissingIsToldApartFromOneOfTheWrongKind) {
    const TemporaryFolder folder;
    const Path file = folder.path / "settings.json";
    const std::string sound = R"("contentAddress": "https://a/game", "timeAddress": "https://a/t")";
    // Here the whole message is compared, as its wording is what tells the cases apart: a blank
    // inside, a blank at the end, no address at all, a missing key, an empty one, and a proper
    // address of a kind that is not allowed.
    const std::pair<std::string, std::string> cases[] = {
        {R"("contentAddress": "https://cdn.example.com/my game", "timeAddress": "https://a/t", "reportAddress": "https://a/r")",
         R"(contentAddress: "https://cdn.example.com/my game" is not an address: it holds a blank, which an address )"
         R"(writes as %20)"},
        {sound + R"(, "reportAddress": "https://a/game/report.php ")",
         R"(reportAddress: "https://a/game/report.php " is not an address: it begins or ends with a blank)"},
        {sound + R"(, "reportAddress": "https//a/r")", R"(reportAddress: "https//a/r" is not an address)"},
        {sound, "reportAddress: missing, and the game needs contentAddress, timeAddress and reportAddress"},
        {sound + R"(, "reportAddress": "")", "reportAddress: empty, where an address is needed"},
        {sound + R"(, "reportAddress": "http://example.com/r")",
         R"(reportAddress: "http://example.com/r": expected an https address, or an http address of this machine)"},
    };
    for (const auto& [members, message] : cases) {
        ReplaceFile(file, "{" + members + "}");
        EXPECT_EQ(FailureOf([&] { ReadSettingsFile(file); }), file.string() + ": " + message) << members;
    }
}

TEST(AnalyticsFile, ThatCannotBeWrittenIsSaidOnceForEachOutage) {
    const TemporaryFolder folder;
    const Path file = folder.path / "analytics.jsonl";
    const Path aside = folder.path / "analytics.aside";
    ScriptedClock clock;
    AnalyticsFile analytics(file, clock);
    std::vector<std::string> warnings;
    // Declared after the list of warnings, which the listener refers to, and so destroyed before
    // it.
    const Lifetime listening;
    LogStream().Add(
        [&](const LogMessage& message) {
            if (message.kind == LogKind::Warning) warnings.push_back(message.condition);
        },
        listening.Token());
    // A folder where the file should be fails every write, whoever runs the test.
    const auto outage = [&](int lines) {
        // The file is moved away, so the lines written so far survive the outage. The rename
        // throws if there is no file, which is why an event must be tracked before the first
        // outage.
        std::filesystem::rename(file, aside);
        std::filesystem::create_directory(file);
        for (int line = 0; line < lines; ++line) analytics.Track("lost", {});
        // This removes the folder, which has to be empty, and so clears the way for the file to
        // come back.
        std::filesystem::remove(file);
        std::filesystem::rename(aside, file);
    };

    analytics.Track("before", {});
    outage(3);
    // Three lost events but one warning. It is an assertion because the next lines read the first
    // entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("The analytics are lost until they can be written again: ")) << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with("Is a directory")) << warnings[0];
    // A write that succeeds ends the outage, and that is what lets the next one be warned about
    // again.
    analytics.Track("between", {});
    analytics.Track("between", {});
    EXPECT_EQ(warnings.size(), 1u);
    outage(2);
    EXPECT_EQ(warnings.size(), 2u);
    analytics.Track("after", {});

    const std::string lines = ReadText(file);
    std::vector<std::string> names;
    for (const std::string_view line : Split(lines, "\n")) {
        // Each record ends with a line break, so splitting leaves an empty text at the end that is
        // no JSON.
        if (!line.empty()) names.push_back(Json::Parse(line).Find("name")->AsString());
    }
    // Events from the outages are gone for good and not written later, and the others keep their
    // order.
    EXPECT_EQ(names, (std::vector<std::string>{"before", "between", "between", "after"}));
}

TEST(DesktopHost, PaymentsAndVideosFailAndAnUnknownMethodThrows) {
    DesktopHost host;
    host.Call("Pay", {"6", "gems", "1", "order-7"});
    host.Call("playTapVideo", {"a_b_1", "1"});
    const std::vector<HostCallback> callbacks = host.TakeCallbacks();
    // Callbacks are queued by the calls and handed over together in the order of the calls; the
    // entries are read by index below.
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(callbacks[0].method, "OnPayFail");
    // The fourth argument of the call comes back, so the caller can match the failure to its
    // order.
    EXPECT_EQ(callbacks[0].argument, "order-7");
    // The answer is a text with parts joined by "_", and the third of them is "0" for a video that
    // was not played.
    EXPECT_EQ(Split(callbacks[1].argument, "_").at(2), "0");
    EXPECT_THROW(host.Call("Teleport", {}), Error);
}

TEST(SharedObjectLoader, BytesThatAreNoModuleThrow) {
    SharedObjectLoader loader;
    // An empty text and 4096 bytes without the header of a shared object both have to end in an
    // Error that the caller can catch.
    EXPECT_THROW(loader.Load(""), Error);
    EXPECT_THROW(loader.Load(std::string(4096, 'x')), Error);
}

}  // namespace
}  // namespace horde
