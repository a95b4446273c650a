#include "framework/app/NetworkTime.h"

#include "engine/Clock.h"
#include "engine/core/Strings.h"
#include "engine/ports/WebRequest.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/Outages.h"
#include "framework/Settings.h"
#include "framework/app/GameApp.h"
#include "framework/app/Lasting.h"

namespace horde {
namespace {

// Of an answer that is no time, the log shows this much: a wrong page may be served.
constexpr size_t shownAnswerBytes = 100;

}  // namespace

NetworkTime& NetworkTime::Instance() {
    return Lasting<NetworkTime>();
}

int64_t NetworkTime::SafeSecond() const {
    return Truncate<int64_t>(time);
}

int64_t NetworkTime::SafeMillSecond() const {
    return Truncate<int64_t>(time * 1000);
}

void NetworkTime::StartSyncTime() {
    StartRoutine(SyncTime());
}

void NetworkTime::Call(Callback action) {
    if (time > 0) {
        action();
    } else {
        callback.Add(std::move(action));
    }
}

void NetworkTime::Pause() {
    StopAllRoutines();
    ClearTime();
}

void NetworkTime::OnCreate() {
    url = Settings::Current().timeAddress;
}

void NetworkTime::OnUpdate() {
    if (bSync) time += Clock::DeltaTime();
}

void NetworkTime::OnSuspend(bool suspended) {
    Debug::LogError("on pause{}", suspended ? "True" : "False");
    suspended ? Pause() : Resume();
}

Task NetworkTime::SyncTime() {
    while (true) {
        GameApp::Instance().OnSyncTime();
        const std::shared_ptr<WebRequest> request = WebRequest::Get(url, Settings::Current().TextBounds());
        co_await UntilDone(request);
        // Read as a digest is: a script saved by an editor may open with a byte-order mark.
        const std::optional<int64_t> seconds = ParseInt64(WrittenText(request->body));
        if (request->Succeeded() && !seconds) {
            request->error = fmt::format("the answer {} is no whole number of seconds",
                                         QuotedStart(request->body, shownAnswerBytes));
        }
        Outages::Note(*request);
        if (request->Succeeded()) {
            Synchronised(*seconds);
            co_return;
        }
        if (syncCount++ == 0) GameApp::Instance().showLoadingError(true);
        // Real time: the player may have come back into a paused battle.
        co_await RealSeconds(GameConfig::networkWait);
    }
}

void NetworkTime::Synchronised(int64_t serverSeconds) {
    syncCount = 0;
    GameApp::Instance().showLoadingError(false);
    time = static_cast<double>(serverSeconds);
    bSync = true;
    GameApp::Instance().OnSyncTimeFinish();
    std::exchange(callback, {}).Raise();
}

}  // namespace horde
