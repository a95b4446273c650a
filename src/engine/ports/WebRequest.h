/// One HTTP exchange, shared by whoever waits for it and the port that carries it out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Task.h"

namespace horde {

struct WebRequest {
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// A "file://" address is read from the disk.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, Form form);

    bool Succeeded() const { return done && error.empty(); }

    std::string url;
    std::optional<Form> form;  // none for a GET

    bool done = false;
    float progress = 0;  // 0 to 1
    std::string error;   // a transport failure or a status outside 2xx
    std::string body;
};

/// co_await UntilDone(request);
Task UntilDone(std::shared_ptr<WebRequest> request);

}  // namespace horde
