/// One HTTP exchange, shared by whoever waits for it and the port that carries it out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Task.h"

namespace horde {

struct WebRequest {
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// Enough for a time, a digest or a short answer; a caller that expects more says how much.
    static constexpr int64_t textLimit = int64_t{1} << 20;

    /// What an exchange may cost before it counts as failed. A healthy connection meets none of them; a stalled or
    /// trickling one meets one of the last two, so that it fails as a dead server would, and is tried again.
    struct Bounds {
        /// In bytes, of the body as decoded: a compressed answer counts what it unpacks to. A longer body fails the
        /// request, and no more of it than this is ever held.
        int64_t bodyLimit = textLimit;
        /// Real seconds for the whole exchange, from the moment it is sent; 0 for no bound.
        double seconds = 0;
        /// Fewer than `minimumBytes` of the body in any window of `windowSeconds` real seconds, counted from the moment
        /// it is sent, window after window; 0 for no bound.
        int64_t minimumBytes = 0;
        double windowSeconds = 0;
    };

    /// A "file://" address is read from the disk, whatever its size and however long it takes.
    static std::shared_ptr<WebRequest> Get(std::string url, Bounds bounds);
    static std::shared_ptr<WebRequest> Post(std::string url, Form form, Bounds bounds);
    /// The same with the default bounds: a short text, and no bound of time or rate.
    static std::shared_ptr<WebRequest> Get(std::string url);

    bool Succeeded() const { return done && error.empty(); }
    /// Fails the request for a body past `bounds.bodyLimit`, and lets go of what came of it.
    void RefuseBody();

    std::string url;
    std::optional<Form> form;  // none for a GET
    Bounds bounds;

    bool done = false;
    float progress = 0;  // 0 to 1
    std::string error;   // a transport failure or a status outside 2xx
    std::string body;    // decoded, whatever encoding the server sent it in
};

/// co_await UntilDone(request);
Task UntilDone(std::shared_ptr<WebRequest> request);

}  // namespace horde
