/// The game's side of the bridge to its host application. The host answers authorisation, payments and videos later,
/// by calling GameApp. A method that the host lacks, or an answer of the wrong type, throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"

namespace horde {

struct PayOrderData;

class Platform {
public:
    static Platform& getInstance();

    bool NeedAuth() const { return true; }
    bool CanEnter() const { return true; }
    void Login();
    std::string GetAccount();
    std::string GetLoginToken();
    std::string GetChannel() const { return "1"; }
    std::string GetRealChannel();

    bool SDAvailable();
    /// The notch report: 0 unknown, 1 a notch, 2 none.
    int IsLiuHai();
    bool HasPermission(std::string permission);
    void RequestAll(const std::vector<std::string>& permissions);
    void RequestUpdate(std::string url);

    // Each answers whether the host could open the link.
    bool OpenQQ(std::string key);
    bool OpenTikTok(std::string key);
    bool OpenXHS(std::string key);
    bool OpenWeiBo(std::string key);

    void ShowToast(std::string msg);
    /// Says that the disk is full, once in a run.
    void ShowMemoryTip();
    void CallReport(std::string_view methodName, std::string eventType, std::string extra);

    void ShowVideo(std::string adId, std::string adPosId);
    /// The callback is never called: the outcome goes to the pay manager.
    void Pay(const PayOrderData& orderData, const Callback& callback = {});

    void Vibrate(int milliseconds);
    void VibrateCancel();
    void VibrateShort() {}
    void VibrateLong() {}

    /// 32 digits. A character outside ASCII counts as "?".
    static std::string GenerateMD5(std::string_view str);

private:
    bool bShowTip = true;
};

}  // namespace horde
