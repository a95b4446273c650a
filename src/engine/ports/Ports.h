/// Everything that touches the outside. Each port has a desktop implementation, and a scripted one for tests.
#pragma once

#include <memory>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/ports/Input.h"

namespace horde {

class HotModule;
class Material;
class RenderTexture;
class Scene;
struct AudioClip;
struct Shader;
struct WebRequest;

struct ClockPort {
    virtual ~ClockPort() = default;
    /// Seconds on a clock that never runs backward.
    virtual double Now() = 0;
    virtual int64_t UtcMilliseconds() = 0;
};

struct InputPort {
    virtual ~InputPort() = default;
    /// Applies what has happened since the last frame.
    virtual void Poll(Input& input) = 0;
};

struct GraphicsPort {
    static constexpr int allPasses = -1;

    virtual ~GraphicsPort() = default;
    virtual void Draw(Scene& scene) = 0;
    virtual bool SupportsImageEffects() = 0;
    virtual bool Supports(const Shader& shader) = 0;
    /// Fills `destination` with `source`: through the material's shader, or as a plain copy when there is none.
    virtual void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) = 0;
};

/// A voice is one audio source; it plays one clip at a time.
struct SoundPort {
    virtual ~SoundPort() = default;
    virtual void Play(int voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;
};

struct HttpPort {
    virtual ~HttpPort() = default;
    virtual void Send(std::shared_ptr<WebRequest> request) = 0;
    /// Brings the requests under way up to date, without blocking.
    virtual void Poll() = 0;
};

struct HostCallback {
    std::string method;
    std::string argument;
};

/// The application around the game, called by method name and calling back by method name.
struct HostPort {
    using Result = std::variant<std::monostate, bool, int, std::string>;

    virtual ~HostPort() = default;
    /// Throws when the host has no such method.
    virtual Result Call(std::string_view method, const std::vector<std::string>& arguments) = 0;
    virtual std::vector<HostCallback> TakeCallbacks() = 0;
};

using AnalyticsValue = std::variant<std::string, bool, int, int64_t, DateTime>;
using AnalyticsProperties = OrderedMap<std::string, AnalyticsValue>;

struct AnalyticsPort {
    virtual ~AnalyticsPort() = default;
    virtual void EnableLog(bool enabled) = 0;
    virtual void Start(const std::string& appId, const std::string& address) = 0;
    virtual void EnableAutoTrack(const std::vector<std::string>& kinds) = 0;
    virtual void Login(const std::string& account) = 0;
    virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;
    virtual void UserSet(const AnalyticsProperties& properties) = 0;
    virtual void Track(const std::string& event, const AnalyticsProperties& properties) = 0;
};

struct ModuleLoaderPort {
    virtual ~ModuleLoaderPort() = default;
    /// Answers a result code; 0 is success.
    virtual int TakeSupplement(std::string_view bytes) = 0;
    /// The module stays loaded for the run. Throws when the bytes are no module.
    virtual const HotModule& Load(std::string_view bytes) = 0;
};

struct Ports {
    ClockPort& clock;
    InputPort& input;
    GraphicsPort& graphics;
    SoundPort& sound;
    HttpPort& http;
    HostPort& host;
    AnalyticsPort& analytics;
    ModuleLoaderPort& modules;
};

}  // namespace horde
