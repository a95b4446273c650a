/// A body that a test's own server sends slowly: a piece, a pause, a piece, as a stalled or slow network would.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace horde {

struct Trickle {
    std::string body;  // sent again and again, for ever, when `endless`
    size_t piece = 1;
    std::chrono::milliseconds pause{};
    bool endless = false;
};

/// Answers with `trickle`, without a length. Stops once the client has gone, or `stopping` is set.
inline void Send(httplib::Response& response, Trickle trickle, const std::atomic<bool>& stopping) {
    auto sent = std::make_shared<size_t>(0);
    response.set_chunked_content_provider(
        "application/octet-stream", [trickle = std::move(trickle), sent, &stopping](size_t, httplib::DataSink& sink) {
            if (*sent == trickle.body.size()) {
                if (!trickle.endless) {
                    sink.done();
                    return true;
                }
                *sent = 0;
            }
            std::this_thread::sleep_for(trickle.pause);
            const size_t part = std::min(trickle.piece, trickle.body.size() - *sent);
            if (stopping || !sink.write(trickle.body.data() + *sent, part)) return false;
            *sent += part;
            return true;
        });
}

}  // namespace horde
