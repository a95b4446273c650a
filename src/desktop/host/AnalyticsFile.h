/// The analytics port as a file with one line of JSON for each call. Nothing leaves the machine.
#pragma once

#include "engine/io/Files.h"
#include "engine/ports/Ports.h"

namespace horde {

class AnalyticsFile final : public AnalyticsPort {
public:
    AnalyticsFile(Path file, ClockPort& clock) : file(std::move(file)), clock(clock) {}

    void EnableLog(bool enabled) override { Write("EnableLog", "", {{"enabled", enabled}}); }
    void Start(const std::string& appId, const std::string&) override { Write("Start", appId); }
    void EnableAutoTrack(const std::vector<std::string>& kinds) override;
    void Login(const std::string& account) override { Write("Login", account); }
    void SetSuperProperties(const AnalyticsProperties& values) override { Write("SetSuperProperties", "", values); }
    void UserSet(const AnalyticsProperties& values) override { Write("UserSet", "", values); }
    void Track(const std::string& event, const AnalyticsProperties& values) override { Write("Track", event, values); }

private:
    /// A failure is logged once until a line is written again, and never reaches the game.
    void Write(std::string_view call, std::string_view name, const AnalyticsProperties& properties = {});

    Path file;
    ClockPort& clock;
    bool failing = false;  // from a line that could not be written to the next one that could
};

}  // namespace horde
