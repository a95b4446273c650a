/// The server's clock, so that changing the device's clock moves no daily reset or offline reward. It is fetched at
/// the start and after each return from the background, and advanced by scaled frame time in between.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace horde {

class NetworkTime final : public Component {
public:
    /// Made on first use, and no earlier: were it there during the host's login, the return from the login screen
    /// would synchronise, and so start the game without authorisation.
    static NetworkTime& Instance();

    /// Unix time, or -1 while not synchronised.
    int64_t Second() const { return bSync ? SafeSecond() : -1; }
    int64_t MillSecond() const { return bSync ? SafeMillSecond() : -1; }
    /// The last known time, synchronised or not.
    int64_t SafeSecond() const;
    int64_t SafeMillSecond() const;

    /// Tries until it succeeds.
    void StartSyncTime();
    /// Runs `action` at once if the time was ever known, else at the next synchronisation.
    void Call(Callback action);
    void ClearTime() { bSync = false; }
    void Pause();
    void Resume() { StartSyncTime(); }

    /// Raised, and emptied, by the next successful synchronisation.
    Signal<> callback;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSuspend(bool suspended) override;

    Task SyncTime();
    void Synchronised(int64_t serverSeconds);

    double time = -1;
    std::string url;
    bool bSync = false;
    int syncCount = 0;  // failed attempts since the last success
};

}  // namespace horde
