#include "desktop/host/DesktopHost.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

constexpr size_t orderIdArgument = 3;

const NameMap<HostPort::Result> fixedAnswers = {
    {"SDAvailable", true},
    {"IsLiuHai", 0},
    {"joinQQGroup", false},
    {"goTikTok", false},
    {"GoXHS", false},
    {"GoWeiBo", false},
    {"getAccount", std::string("desktop")},
    {"HasPermission", true},
    {"RequestPermission", {}},
    {"GetLoginToken", std::string()},
    {"GetRealChannel", std::string("desktop")},
    {"downloadAndInstall", {}},
    {"Vibrate", {}},
    {"cancelVibrate", {}},
};

}  // namespace

HostPort::Result DesktopHost::Call(std::string_view method, const std::vector<std::string>& arguments) {
    if (const auto found = fixedAnswers.find(method); found != fixedAnswers.end()) return found->second;

    if (method == "Login") {
        callbacks.push_back({"OnUserAuth", ""});
    } else if (method == "playTapVideo") {
        callbacks.push_back({"rewardVideoAdResult", "desktop_video_0"});  // the third part is the outcome
    } else if (method == "Pay") {
        callbacks.push_back({"OnPayFail", arguments.at(orderIdArgument)});
    } else if (method == "showToast") {
        Log(LogKind::Warning, arguments.at(0));
    } else {
        Fail("the host has no method {}", method);
    }
    return {};
}

}  // namespace horde
