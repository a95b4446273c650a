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

    /// A "file://" address is read from the disk, whatever its size.
    static std::shared_ptr<WebRequest> Get(std::string url, int64_t bodyLimit = textLimit);
    static std::shared_ptr<WebRequest> Post(std::string url, Form form);

    bool Succeeded() const { return done && error.empty(); }
    /// Fails the request for a body past `bodyLimit`, and lets go of what came of it.
    void RefuseBody();

    std::string url;
    std::optional<Form> form;  // none for a GET
    /// In bytes. A longer body fails the request, and no more of it than this is ever held.
    int64_t bodyLimit = textLimit;

    bool done = false;
    float progress = 0;  // 0 to 1
    std::string error;   // a transport failure or a status outside 2xx
    std::string body;
};

/// co_await UntilDone(request);
Task UntilDone(std::shared_ptr<WebRequest> request);

}  // namespace horde
