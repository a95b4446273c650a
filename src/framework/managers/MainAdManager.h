/// Rewarded videos, which the host plays.
#pragma once

#include "engine/core/Lifetime.h"
#include "framework/GlobalInstance.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

/// The places that offer a rewarded video.
namespace AdType {
inline constexpr int Test = 10000;
inline constexpr int Power = 10001;
inline constexpr int NormalBox = 10002;
inline constexpr int HighBox = 10003;
inline constexpr int ShopGold = 10004;
inline constexpr int ShopDiamond = 10005;
inline constexpr int QuicklyOffline = 10006;
inline constexpr int Revive = 10007;
}  // namespace AdType

class MainAdManager : public ITick, public GlobalInstance<MainAdManager> {
public:
    /// The outcome of the video that the host played.
    virtual void OnVideo(bool success) = 0;

    // For the module's own use.
    virtual void ShowVideo(int /*adType*/, Callback /*onSuccess*/) { NotImplemented(); }
};

}  // namespace horde
