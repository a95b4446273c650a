/// One-call HTTP requests with retries, for the module's use.
#pragma once

#include <functional>
#include <string>

#include "engine/ports/WebRequest.h"
#include "engine/scene/Component.h"

namespace horde {

using OnHttp = std::function<void(const std::string& body)>;

class Http final : public Component {
public:
    static constexpr int untilSuccess = -1;

    /// Made on first use; stays for the run.
    static Http& Instance();

    /// `onFail` runs after every failed attempt. There is always one attempt, and at most `maxCount` unless that is
    /// negative. `retryInterval` is in scaled seconds; 0 takes the usual wait.
    RoutineHandle Get(std::string url, OnHttp onSuccess = {}, Callback onFail = {}, int maxCount = 1,
                      float retryInterval = 0);
    RoutineHandle Post(std::string url, WebRequest::Form data, OnHttp onSuccess = {}, Callback onFail = {},
                       int maxCount = 1, float retryInterval = 0);

    /// The same as routines, for a caller that awaits them. `nowCount` attempts count as already made.
    static Task doGet(std::string url, OnHttp onSuccess, Callback onFail, int nowCount, int maxCount,
                      float retryInterval);
    static Task doPost(std::string url, WebRequest::Form data, OnHttp onSuccess, Callback onFail, int nowCount,
                       int maxCount, float retryInterval);
};

}  // namespace horde
