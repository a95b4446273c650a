/// The outside world as a test scripts it.
#pragma once

#include <map>

#include "engine/core/Strings.h"
#include "engine/ports/HotModule.h"
#include "engine/ports/Ports.h"
#include "engine/ports/WebRequest.h"

namespace horde {

struct ScriptedClock final : ClockPort {
    static constexpr int64_t startUnixSeconds = 1'700'000'000;

    double Now() override { return now; }
    // Both clocks read `now`, so they cannot drift apart: with `now` at 1.5 this gives
    // 1'700'000'001'500.
    int64_t UtcMilliseconds() override { return startUnixSeconds * 1000 + static_cast<int64_t>(now * 1000); }

    double now = 0;
};

struct ScriptedInput final : InputPort {
    void Poll(Input& input) override;

    /// Applied at the start of the next frame.
    std::vector<std::function<void(Input&)>> pending;
};

struct NoGraphics final : GraphicsPort {
    void Draw(Scene&) override {}
    bool SupportsImageEffects() override { return capable; }
    bool Supports(const Shader&) override { return capable; }
    // Without a `blitter` the destination keeps what it held.
    void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) override {
        if (blitter) blitter->Blit(source, destination, material, pass);
    }

    bool capable = true;
    // Not owned, so it has to outlive its use here.
    GraphicsPort* blitter = nullptr;
};

struct ScriptedSound final : SoundPort {
    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}
    // A voice that loops nothing is simply passed over, and `playCounts` keeps its count.
    void Stop(int voice) override { loops.erase(voice); }

    // While false, Play leaves both records below as they are, but Stop still takes loops out.
    bool recording = true;
    NameMap<int> playCounts;           // by clip name
    std::map<int, std::string> loops;  // the looping clips not yet stopped, by voice
};

struct ScriptedHttp final : HttpPort {
    // The request stays shared with its sender, who sees the answer on the same object once Poll
    // has set `done`.
    void Send(std::shared_ptr<WebRequest> request) override { underWay.push_back(std::move(request)); }
    /// Answers, through `server`, whatever was sent before this frame.
    void Poll() override;

    /// Fills in the body or the error.
    std::function<void(WebRequest&)> server = [](WebRequest& request) { request.error = "no server"; };
    // Copies taken after the server has answered, in the order of sending; the list only grows
    // until a test clears it.
    std::vector<WebRequest> answered;
    std::vector<std::shared_ptr<WebRequest>> underWay;
};

struct ScriptedHost final : HostPort {
    struct Invocation {
        std::string method;
        std::vector<std::string> arguments;
    };

    Result Call(std::string_view method, const std::vector<std::string>& arguments) override;
    // Hands over each callback once; one added while these are handled waits for the next call.
    std::vector<HostCallback> TakeCallbacks() override { return std::exchange(callbacks, {}); }

    /// A method without an entry answers nothing.
    NameMap<std::function<Result()>> methods;
    // Holds calls to methods without an entry too, since Call notes them before it looks for one.
    std::vector<Invocation> calls;
    std::vector<HostCallback> callbacks;
};

struct ScriptedAnalytics final : AnalyticsPort {
    void EnableLog(bool) override {}
    void Start(const std::string& id, const std::string&) override { appId = id; }
    void EnableAutoTrack(const std::vector<std::string>& kinds) override { autoTracked = kinds; }
    void Login(const std::string& name) override { account = name; }
    // Each call replaces the whole set and merges nothing, so a test sees just the last one.
    // UserSet does the same, while Track keeps every event in order.
    void SetSuperProperties(const AnalyticsProperties& properties) override { superProperties = properties; }
    void UserSet(const AnalyticsProperties& properties) override { userProperties = properties; }
    void Track(const std::string& event, const AnalyticsProperties& properties) override {
        events.emplace_back(event, properties);
    }

    std::string appId;
    std::string account;
    std::vector<std::string> autoTracked;
    AnalyticsProperties superProperties;
    AnalyticsProperties userProperties;
    std::vector<std::pair<std::string, AnalyticsProperties>> events;
};

/// Hands out `module` whatever the bytes: the tests link its classes directly.
struct ScriptedLoader final : ModuleLoaderPort {
    int TakeSupplement(std::string_view) override {
        ++supplements;
        return 0;
    }
    // Gives a reference to the member, so each load yields the same module, and the loader has to
    // outlive whoever keeps it.
    const HotModule& Load(std::string_view) override {
        ++loads;
        return module;
    }

    HotModule module;
    int supplements = 0;
    int loads = 0;
};

// Holds one of each port, so that a test can script them and read them back while the game runs on
// them. The object has to stay in place for as long as what All returned is in use, because that
// leads back to these members.
struct ScriptedPorts {
    Ports All() { return {clock, input, graphics, sound, http, host, analytics, loader}; }

    ScriptedClock clock;
    ScriptedInput input;
    NoGraphics graphics;
    ScriptedSound sound;
    ScriptedHttp http;
    ScriptedHost host;
    ScriptedAnalytics analytics;
    ScriptedLoader loader;
};

}  // namespace horde
