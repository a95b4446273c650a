#include "desktop/net/CurlHttp.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ports/WebRequest.h"

namespace horde {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr long connectSeconds = 10;
/// A transfer that stands still for this long has failed.
constexpr long stallSeconds = 20;
/// Redirections followed for one request; the next one fails it.
constexpr int maxRedirects = 5;

SteadyClock::duration SteadySeconds(double seconds) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

/// Takes over a text that the library made.
std::string Take(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

/// Read by the parser that will also connect, so the two cannot disagree. Empty for a malformed address.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), part, &text, 0);
    }
    return ToLower(Take(text));
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string Encode(const WebRequest::Form& form) {
    const auto escape = [](const std::string& text) {
        return Take(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    };
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    return body;
}

}  // namespace

bool IsAddress(const std::string& url) {
    return !PartOf(url, CURLUPART_SCHEME).empty() && !PartOf(url, CURLUPART_HOST).empty();
}

bool IsAllowedAddress(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<WebRequest> sent)
        : multi(multi), request(std::move(sent)), sentAt(SteadyClock::now()), windowStart(sentAt) {
        if (!easy) Fail("cannot start a request to {}", request->url);
        Aim(request->url);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
        // Every encoding that the library decodes is asked for, and decoded: a file store may send a body compressed
        // though the request named no encoding. The bounds count the bytes that the decoding brings.
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request->form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*request->form).c_str());
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Is(const CURL* handle) const { return handle == easy; }

    void UpdateProgress() {
        // Both as they come over the wire: the body that they decode to may be far longer.
        curl_off_t total = 0;
        curl_off_t brought = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &brought);
        if (total > 0) request->progress = static_cast<float>(brought) / static_cast<float>(total);
    }

    /// Concludes the request, or sends it on to where its server moved it; says whether it concluded.
    bool Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const char* location = nullptr;  // resolved against the address asked, and none without a Location
        if (result == CURLE_OK && IsRedirect(status)) curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        if (overflowed) {
            request->RefuseBody();
        } else if (result != CURLE_OK) {
            request->error = curl_easy_strerror(result);
        } else if (location) {
            request->error = Redirect(location, status);
            if (request->error.empty()) return false;
        } else if (status / 100 != 2) {
            request->error = fmt::format("HTTP status {}", status);
        } else {
            request->progress = 1;
        }
        Conclude();
        return true;
    }

    /// Fails the request when it has passed a bound of its time or rate by `now`, and says whether it has.
    bool Overran(SteadyClock::time_point now) {
        const WebRequest::Bounds& bounds = request->bounds;
        std::string problem;
        if (bounds.seconds > 0 && now - sentAt >= SteadySeconds(bounds.seconds)) {
            problem = fmt::format("timed out: no whole answer within {} s", bounds.seconds);
        } else if (bounds.minimumBytes > 0 && bounds.windowSeconds > 0 &&
                   now - windowStart >= SteadySeconds(bounds.windowSeconds)) {
            const int64_t brought = std::ssize(request->body) - bodyAtWindowStart;
            if (brought < bounds.minimumBytes) {
                problem = fmt::format("too slow: {} bytes in {} s, where {} are the least", brought,
                                      bounds.windowSeconds, bounds.minimumBytes);
            }
            windowStart += SteadySeconds(bounds.windowSeconds);
            bodyAtWindowStart = std::ssize(request->body);
        }
        if (problem.empty()) return false;
        request->error = std::move(problem);
        std::string().swap(request->body);
        Conclude();
        return true;
    }

private:
    void Aim(const std::string& url) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Through a proxy, plain text meant for this machine would leave it; elsewhere the usual proxy, if any.
        curl_easy_setopt(easy, CURLOPT_PROXY, IsLoopback(url) ? "" : nullptr);
    }

    /// Asks `target` in place of the address that answered with the redirection `status`, within the bounds of the
    /// first request, and answers why not when it must not.
    std::string Redirect(std::string target, long status) {
        if (!IsAllowedAddress(target)) {
            return fmt::format("refused: redirected to {}, neither an https address nor one of this machine", target);
        }
        if (std::ranges::find(chain, target) != chain.end()) return fmt::format("redirect loop: back to {}", target);
        if (std::ssize(chain) > maxRedirects) return fmt::format("too many redirects: more than {}", maxRedirects);
        Log(LogKind::Info, fmt::format("{}: moved to {}", chain.back(), target));

        curl_multi_remove_handle(multi, easy);
        // A 303 points at an answer to fetch; the others move the request itself, form and all.
        if (status == 303) curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        Aim(target);
        chain.push_back(std::move(target));
        request->body.clear();
        request->progress = 0;
        bodyAtWindowStart = 0;
        plainLength.reset();
        curl_multi_add_handle(multi, easy);
        return "";
    }

    void Conclude() {
        request->done = true;
        Log(LogKind::Info, fmt::format("{}: {}", request->url, request->Succeeded() ? "done" : request->error));
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->Take(bytes, count);
    }

    /// Takes `count` decoded bytes of the body. Answering less than `count` aborts the transfer.
    size_t Take(const char* bytes, size_t count) {
        std::string& body = request->body;
        // A length announced past the limit is refused with the first bytes of the body.
        if (!plainLength) plainLength = PlainLength();
        if (*plainLength > request->bounds.bodyLimit ||
            static_cast<int64_t>(body.size() + count) > request->bounds.bodyLimit) {
            overflowed = true;
            return 0;
        }
        if (body.size() + count > body.capacity()) body.reserve(Capacity(body.size() + count));
        body.append(bytes, count);
        return count;
    }

    /// The length of the body as the server announced it, when the body comes as it is sent: an encoded one's length
    /// says nothing of what it decodes to. -1 when unknown.
    int64_t PlainLength() const {
        curl_header* encoding = nullptr;
        if (curl_easy_header(easy, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK) return -1;
        curl_off_t announced = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        return announced;
    }

    /// Room for `needed` bytes: the whole plain length at once, or else twice as much, but never past the limit.
    size_t Capacity(size_t needed) const {
        const int64_t wanted = *plainLength >= 0 ? *plainLength : static_cast<int64_t>(request->body.capacity()) * 2;
        return static_cast<size_t>(
            std::clamp<int64_t>(wanted, static_cast<int64_t>(needed), request->bounds.bodyLimit));
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::shared_ptr<WebRequest> request;
    bool overflowed = false;
    std::optional<int64_t> plainLength;  // of the answer under way, once its body has begun
    SteadyClock::time_point sentAt;
    SteadyClock::time_point windowStart;  // of the window of the rate bound under way
    int64_t bodyAtWindowStart = 0;
    std::vector<std::string> chain{request->url};  // the addresses asked so far, the first one first
};

CurlHttp::CurlHttp() : multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
    if (!multi) Fail("cannot start the HTTP client");
}

CurlHttp::~CurlHttp() {
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlHttp::Send(std::shared_ptr<WebRequest> request) {
    if (IsAllowedAddress(request->url)) {
        transfers.emplace_back(multi, std::move(request));
    } else {
        request->error = "refused: neither an https address nor one of this machine";
        request->done = true;
    }
}

void CurlHttp::Poll() {
    if (transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi, &remaining);

    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        const auto finished = std::ranges::find_if(
            transfers, [&](const Transfer& transfer) { return transfer.Is(message->easy_handle); });
        if (finished->Finish(message->data.result)) transfers.erase(finished);
    }
    // Those that have not finished yet may have run out of time.
    const SteadyClock::time_point now = SteadyClock::now();
    std::erase_if(transfers, [&](Transfer& transfer) {
        transfer.UpdateProgress();
        return transfer.Overran(now);
    });
}

}  // namespace horde
