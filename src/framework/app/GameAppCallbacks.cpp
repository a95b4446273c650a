// What reaches the game from outside the frame loop: the host's callbacks, uncaught exceptions and the quit.
#include "data/records/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ports/Ports.h"
#include "engine/ports/WebRequest.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/Outages.h"
#include "framework/Settings.h"
#include "framework/Util.h"
#include "framework/app/GameApp.h"
#include "framework/managers/MainAdManager.h"
#include "framework/managers/MainAnalyticsManager.h"
#include "framework/managers/MainPayManager.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde {
namespace {

/// An outcome that comes before the managers is dropped. Kept orders are checked later in the start.
bool CanDeliver(std::string_view method) {
    // Payment and advert callbacks pass through here before they touch a manager, since the host
    // may answer while the start is still running.
    if (!AppContext::IsReady()) Debug::LogWarning("{} came before the managers, and is ignored", method);
    return AppContext::IsReady();
}

}  // namespace

void GameApp::OnHostCallback(const HostCallback& callback) {
    const auto& [method, argument] = callback;
    // Names are compared exactly, case included. Each match returns, so the warning at the end is
    // reached by unknown names alone, which have no other effect.
    if (method == "OnUserAuth") return OnUserAuth();
    if (method == "OnUserLogin") return OnUserLogin();
    if (method == "rewardVideoAdResult") return rewardVideoAdResult(argument);
    if (method == "OnPaySuccess") return OnPaySuccess(argument);
    if (method == "OnPayFail") return OnPayFail(argument);
    if (method == "OnPayCancel") return OnPayCancel(argument);
    if (method == "OnPayFinish") return OnPayFinish(argument);
    Debug::LogWarning("the host called {}, which does not exist", method);
}

void GameApp::rewardVideoAdResult(std::string_view str) {
    // The third part between underscores decides: "a_b_1" counts as watched, "a_b_0" does not. A
    // text with fewer than three parts also gives false, so the ad manager still hears of an
    // outcome.
    const std::vector<std::string_view> parts = Split(str, "_");
    if (CanDeliver(__func__)) AppContext::Ad().OnVideo(parts.size() > 2 && parts[2] == "1");
}

void GameApp::OnPaySuccess(std::string_view str) {
    if (CanDeliver(__func__)) AppContext::Pay().OnPaySuccess(str);
}

void GameApp::OnPayFail(std::string_view str) {
    if (CanDeliver(__func__)) AppContext::Pay().OnPayFail(str);
}

void GameApp::OnPayCancel(std::string_view cpOrderId) {
    if (CanDeliver(__func__)) AppContext::Pay().OnPayCancel(cpOrderId);
}

void GameApp::OnPayFinish(std::string_view /*str*/) {
    // The argument is unused; the pay manager is asked to check its last order instead.
    if (CanDeliver(__func__)) AppContext::Pay().CheckLastCpOrderId();
}

void GameApp::handle(const LogMessage& message) {
    // Other kinds of message are passed over. The count runs over the whole life of this object:
    // with a limit of 3, the fourth exception and those after it are not reported.
    if (message.kind != LogKind::Exception || errorCount >= GameConfig::ReportErrorMax) return;
    // First, since a report that fails comes back here.
    ++errorCount;
    Debug::OnException(fmt::format("Exception: cond--{}\nstack: {}", message.condition, message.stack));
}

void GameApp::Report(std::string_view content) {
    // The text is copied because the routine may still need it after the caller's buffer has gone.
    StartRoutine(ErrorReport(std::string(content)));
}

Task GameApp::ErrorReport(std::string msg) {
    WebRequest::Form form;
    form.emplace_back("content", std::move(msg));
    form.emplace_back("channel", GameConfig::channel);
    const Settings& settings = Settings::Current();
    const std::shared_ptr<WebRequest> request =
        WebRequest::Post(settings.reportAddress, std::move(form), settings.TextBounds());
    // The routine holds its own share of the request while it waits, so the request lives until
    // the result has been noted. A failed report is not sent again from here.
    co_await UntilDone(request);
    Outages::Note(*request);
}

void GameApp::OnQuit() {
    // A quit before the login has no loaded record to write to and no account for the event.
    if (!loggedIn) return;
    // One reading serves both uses, so the stored time and the duration agree: a loginTime of 1000
    // and a quit at 1600 give a duration of 600.
    const int64_t now = Util::GetSafeTimeStamp();
    Saved<PlayerData>().SetLastGameTime(Util::GetDateTime(now));
    MainAnalyticsManager::Instance().Track("leave_game", {{"duration", now - AppContext::Player().loginTime}});
}

}  // namespace horde
