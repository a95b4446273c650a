/*
 * Starts web requests and lets tasks wait for them. Get reads file addresses at once, so such a
 * request is done before it is returned; the others go to the HTTP port, which shares ownership of
 * the request.
 */
#include "engine/ports/WebRequest.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"

namespace horde {
namespace {

constexpr std::string_view fileScheme = "file://";

void ReadFromDisk(WebRequest& request) {
    try {
        request.body = ReadBytes(request.url.substr(fileScheme.size()));
    } catch (const Error& failure) {
        request.error = failure.what();
    }
    // Set after a failed read too, or UntilDone would wait forever.
    request.progress = 1;
    request.done = true;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Bounds bounds) {
    auto request = std::make_shared<WebRequest>(WebRequest{.url = std::move(url), .bounds = bounds});
    if (request->url.starts_with(fileScheme)) {
        ReadFromDisk(*request);
    } else {
        Engine::Current().ports.http.Send(request);
    }
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Get(std::move(url), Bounds());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Form form, Bounds bounds) {
    auto request =
        std::make_shared<WebRequest>(WebRequest{.url = std::move(url), .form = std::move(form), .bounds = bounds});
    Engine::Current().ports.http.Send(request);
    return request;
}

void WebRequest::RefuseBody() {
    error = fmt::format("refused: the body is longer than {} bytes", bounds.bodyLimit);
    // Swapping with an empty string frees the memory, which clear() may keep.
    std::string().swap(body);
}

Task UntilDone(std::shared_ptr<WebRequest> request) {
    while (!request->done) co_await NextFrame();
}

}  // namespace horde
