/// Sends events to the analytics port, each with the player's state at that moment. A component of the start scene;
/// stays for the run.
#pragma once

#include <string>

#include "framework/managers/MainAnalyticsManager.h"

namespace horde {

class PlayerData;

class AnalyticsManager final : public MainAnalyticsManager {
public:
    void Init() override;
    void Login() override;
    void EnableAutoTrack() override;
    void SetSuperProperties() override;
    void UserSet() override;
    void Track(std::string_view eventName, const AnalyticsProperties& properties) override;
    void InitStaticSuperPro() override;
    void InitStaticUserPro() override;

private:
    void OnCreate() override;
    const PlayerData& Record() const;

    std::string userId;
    const PlayerData* playerData = nullptr;
    // Fixed at the first login.
    AnalyticsProperties staticSuperPro;
    AnalyticsProperties staticUserPro;
    // As last sent.
    AnalyticsProperties superProperties;
    AnalyticsProperties userProperties;
};

}  // namespace horde
