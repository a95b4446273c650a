#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "desktop/ChildProcess.h"
#include "desktop/net/CurlHttp.h"
#include "engine/ports/WebRequest.h"

namespace horde {
namespace {

using namespace std::chrono_literals;

/// The server sends one block and then waits for the client's answer: one that refuses the body by its announced
/// length answers with the first bytes, and one that counts to the limit would wait for the rest.
TEST(AnnouncedLength, PastTheLimitOfAPlainAnswerIsRefusedWithItsFirstBytes) {
    constexpr int64_t limit = WebRequest::textLimit;
    const std::string block(64 << 10, 'x');
    std::atomic<size_t> sent = 0;
    std::atomic<bool> answered = false;
    httplib::Server server;
    server.Get("/long", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            limit + 1, "application/octet-stream", [&](size_t offset, size_t length, httplib::DataSink& sink) {
                // Long enough for a client that waits to show it, short enough not to hold the test up for long.
                for (auto waited = 0ms; offset == block.size() && !answered && waited < 3s; waited += 10ms) {
                    std::this_thread::sleep_for(10ms);
                }
                const size_t part = std::min(block.size(), length);
                sent += part;
                return sink.write(block.data(), part);
            });
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });

    CurlHttp http;
    const auto request = std::make_shared<WebRequest>(WebRequest{.url = fmt::format("http://127.0.0.1:{}/long", port)});
    http.Send(request);
    ASSERT_TRUE(Eventually([&] {
        http.Poll();
        return request->done;
    }));
    const size_t sentByThen = sent;
    answered = true;
    server.stop();

    EXPECT_EQ(request->error, fmt::format("refused: the body is longer than {} bytes", limit));
    EXPECT_EQ(sentByThen, block.size());
}

}  // namespace
}  // namespace horde
