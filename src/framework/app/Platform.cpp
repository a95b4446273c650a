/*
 * Forwards requests to the host application by method name, with all arguments as text in a fixed
 * order. Call drops into the host port, and Ask adds a check on the type of the answer. Methods
 * that return nothing ignore whatever the host answers.
 */
#include "framework/app/Platform.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "framework/StringEncrypt.h"
#include "framework/managers/PayOrderData.h"

namespace horde {
namespace {

using Arguments = std::vector<std::string>;

HostPort::Result Call(std::string_view method, const Arguments& arguments = {}) {
    return Engine::Current().ports.host.Call(method, arguments);
}

template <class T>
T Ask(std::string_view method, const Arguments& arguments = {}) {
    const HostPort::Result result = Call(method, arguments);
    // The match is exact: an int where a bool is asked for stops with an error instead of being
    // converted.
    if (!std::holds_alternative<T>(result)) Fail("the host's {} gave no answer of the right type", method);
    return std::get<T>(result);
}

}  // namespace

Platform& Platform::getInstance() {
    static Platform instance;
    return instance;
}

void Platform::Login() {
    Call("Login");
}

std::string Platform::GetAccount() {
    return Ask<std::string>("getAccount");
}

std::string Platform::GetLoginToken() {
    return Ask<std::string>("GetLoginToken");
}

std::string Platform::GetRealChannel() {
    return Ask<std::string>("GetRealChannel");
}

bool Platform::SDAvailable() {
    return Ask<bool>("SDAvailable");
}

int Platform::IsLiuHai() {
    // The number is passed on as it comes; MeasureNotch gives it its meaning.
    return Ask<int>("IsLiuHai");
}

bool Platform::HasPermission(std::string permission) {
    return Ask<bool>("HasPermission", {std::move(permission)});
}

void Platform::RequestAll(const std::vector<std::string>& permissions) {
    // The whole list goes out as the arguments of one call, one permission each, not as one call
    // per permission.
    Call("RequestPermission", permissions);
}

void Platform::RequestUpdate(std::string url) {
    Call("downloadAndInstall", {std::move(url)});
}

bool Platform::OpenQQ(std::string key) {
    return Ask<bool>("joinQQGroup", {std::move(key)});
}

bool Platform::OpenTikTok(std::string key) {
    return Ask<bool>("goTikTok", {std::move(key)});
}

bool Platform::OpenXHS(std::string key) {
    return Ask<bool>("GoXHS", {std::move(key)});
}

bool Platform::OpenWeiBo(std::string key) {
    return Ask<bool>("GoWeiBo", {std::move(key)});
}

void Platform::ShowToast(std::string msg) {
    Call("showToast", {std::move(msg)});
}

void Platform::ShowMemoryTip() {
    if (!bShowTip) return;
    // Only a toast that the host took counts: one that it refused is tried again at the next call.
    ShowToast("磁盘内存不足,请释放一些");
    // ShowToast drops the host's result, so a refusal shows only as an exception, which skips this
    // line.
    bShowTip = false;
}

void Platform::CallReport(std::string_view methodName, std::string eventType, std::string extra) {
    Call(methodName, {std::move(eventType), std::move(extra)});
}

void Platform::ShowVideo(std::string adId, std::string adPosId) {
    Call("playTapVideo", {std::move(adId), std::move(adPosId)});
}

void Platform::Pay(const PayOrderData& orderData, const Callback& /*callback*/) {
    // The host gets these by position, without names, so their order must match what it expects.
    Call("Pay", {orderData.amount, orderData.goodsName, orderData.goodsId, orderData.cpOrderId});
}

void Platform::Vibrate(int milliseconds) {
    // Arguments are texts, so 50 goes out as "50".
    Call("Vibrate", {std::to_string(milliseconds)});
}

void Platform::VibrateCancel() {
    Call("cancelVibrate");
}

std::string Platform::GenerateMD5(std::string_view str) {
    std::string ascii;
    for (const char32_t character : ToCodePoints(str)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return StringEncrypt::GetMD5(ascii);
}

}  // namespace horde
