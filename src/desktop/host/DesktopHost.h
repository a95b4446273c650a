/// The host on a desktop. It authorises at once, and has no shop, videos, social applications or vibrator.
#pragma once

#include "engine/ports/Ports.h"

namespace horde {

class DesktopHost final : public HostPort {
public:
    Result Call(std::string_view method, const std::vector<std::string>& arguments) override;
    std::vector<HostCallback> TakeCallbacks() override { return std::exchange(callbacks, {}); }

private:
    std::vector<HostCallback> callbacks;
};

}  // namespace horde
