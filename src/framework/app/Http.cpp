/*
 * Runs GET and POST requests through one retry loop, Attempt, which the awaitable doGet and doPost
 * wrap and which Get and Post start as routines on this component. The loop owns the address, form
 * and callbacks by value, so they outlast the caller across waits.
 */
#include "framework/app/Http.h"

#include "framework/GameConfig.h"
#include "framework/Outages.h"
#include "framework/Settings.h"
#include "framework/app/Lasting.h"

namespace horde {
namespace {

/// A GET when there is no form.
Task Attempt(std::string url, std::optional<WebRequest::Form> form, OnHttp onSuccess, Callback onFail, int nowCount,
             int maxCount, float retryInterval) {
    while (true) {
        const WebRequest::Bounds bounds = Settings::Current().TextBounds();
        // Each attempt needs a fresh request, and the form is only read here, so the next attempt
        // can send it again.
        const std::shared_ptr<WebRequest> request =
            form ? WebRequest::Post(url, *form, bounds) : WebRequest::Get(url, bounds);
        co_await UntilDone(request);
        Outages::Note(*request);
        if (request->Succeeded()) {
            if (onSuccess) onSuccess(request->body);
            co_return;
        }
        // Runs before the limit is checked, so the last failure is reported too.
        if (onFail) onFail();
        // With nowCount 0 and maxCount 3, the third failure ends the routine without a further
        // wait. A maxCount of 0 also stops after one attempt, and a negative one never counts.
        if (maxCount >= 0 && ++nowCount >= maxCount) co_return;
        co_await Seconds(retryInterval > 0 ? retryInterval : GameConfig::networkWait);
    }
}

}  // namespace

Http& Http::Instance() {
    return Lasting<Http>();
}

RoutineHandle Http::Get(std::string url, OnHttp onSuccess, Callback onFail, int maxCount, float retryInterval) {
    return StartRoutine(doGet(std::move(url), std::move(onSuccess), std::move(onFail), 0, maxCount, retryInterval));
}

RoutineHandle Http::Post(std::string url, WebRequest::Form data, OnHttp onSuccess, Callback onFail, int maxCount,
                         float retryInterval) {
    return StartRoutine(
        doPost(std::move(url), std::move(data), std::move(onSuccess), std::move(onFail), 0, maxCount, retryInterval));
}

Task Http::doGet(std::string url, OnHttp onSuccess, Callback onFail, int nowCount, int maxCount, float retryInterval) {
    return Attempt(std::move(url), std::nullopt, std::move(onSuccess), std::move(onFail), nowCount, maxCount,
                   retryInterval);
}

Task Http::doPost(std::string url, WebRequest::Form data, OnHttp onSuccess, Callback onFail, int nowCount, int maxCount,
                  float retryInterval) {
    return Attempt(std::move(url), std::move(data), std::move(onSuccess), std::move(onFail), nowCount, maxCount,
                   retryInterval);
}

}  // namespace horde
