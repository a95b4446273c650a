/// Tells the analytics service about the player. A component of the start scene that stays for the whole run.
#pragma once

#include <string_view>

#include "engine/ports/Ports.h"
#include "engine/scene/Component.h"
#include "framework/GlobalInstance.h"

namespace horde {

class MainAnalyticsManager : public Component, public GlobalInstance<MainAnalyticsManager> {
public:
    virtual void Init() = 0;
    /// Comes once, before the first Track.
    virtual void Login() = 0;
    virtual void EnableAutoTrack() = 0;
    virtual void SetSuperProperties() = 0;
    virtual void UserSet() = 0;
    virtual void Track(std::string_view eventName, const AnalyticsProperties& properties) = 0;
    virtual void InitStaticSuperPro() = 0;
    virtual void InitStaticUserPro() = 0;
};

}  // namespace horde
