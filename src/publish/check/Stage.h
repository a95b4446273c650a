/// An engine over ports that reach nothing outside, on which the build makes the game's objects as the game would:
/// templates and scenes, and over the configuration facade, the objects that rows describe. Nothing is drawn, played,
/// sent or loaded. The build makes one for each check, and there is one engine at a time.
#pragma once

#include <memory>
#include <optional>

#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/ports/Ports.h"
#include "framework/IDManager.h"
#include "publish/check/Check.h"

namespace horde {

class MainEquipManager;

class Stage {
public:
    /// Resources come from `content`. There is no data folder: the build writes nothing of a player's. The
    /// configuration facade, `AppContext::Config()` while the stage lasts, holds `tables` and the curtains of
    /// `content`, when the game could start with them; otherwise there is none, and what stops the start is told by
    /// the checks of the tables and the curtains. With it comes the equipment manager, `AppContext::Equip()`, for
    /// its lookups: no one's equipment is worn.
    Stage(const Path& content, const LoadedTables& tables);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Null when the game could not start with these tables and curtains.
    const ConfigManager* Config() const { return config ? &*config : nullptr; }

private:
    struct Inert final : ClockPort,
                         InputPort,
                         GraphicsPort,
                         SoundPort,
                         HttpPort,
                         HostPort,
                         AnalyticsPort,
                         ModuleLoaderPort {
        double Now() override { return 0; }
        int64_t UtcMilliseconds() override { return 0; }
        void Poll(Input&) override {}
        void Draw(Scene&) override {}
        bool SupportsImageEffects() override { return true; }
        bool Supports(const Shader&) override { return true; }
        void Blit(const RenderTexture&, RenderTexture&, const Material*, int) override {}
        void Play(int, const AudioClip&, float, bool) override {}
        void SetVolume(int, float) override {}
        void SetPaused(int, bool) override {}
        void Stop(int) override {}
        void Send(std::shared_ptr<WebRequest>) override {}
        void Poll() override {}
        Result Call(std::string_view, const std::vector<std::string>&) override { return {}; }
        std::vector<HostCallback> TakeCallbacks() override { return {}; }
        void EnableLog(bool) override {}
        void Start(const std::string&, const std::string&) override {}
        void EnableAutoTrack(const std::vector<std::string>&) override {}
        void Login(const std::string&) override {}
        void SetSuperProperties(const AnalyticsProperties&) override {}
        void UserSet(const AnalyticsProperties&) override {}
        void Track(const std::string&, const AnalyticsProperties&) override {}
        int TakeSupplement(std::string_view) override { return 0; }
        const HotModule& Load(std::string_view) override { Fail("the build loads no module"); }

        Ports All() { return {*this, *this, *this, *this, *this, *this, *this, *this}; }
    };

    Inert ports;
    Engine engine;
    std::optional<ConfigManager> config;
    std::unique_ptr<MainEquipManager> equip;  // the module's, which looks pieces up in the facade
    IDManager* formerIds;
    IDManager checkedIds;  // `AppContext::Id()` while the stage lasts: it numbers the skill groups that the build makes
};

}  // namespace horde
