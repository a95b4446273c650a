#include "desktop/Launcher.h"

#include <random>

#include "desktop/SettingsFile.h"
#include "desktop/StartRefused.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/Debug.h"

namespace horde {
namespace {

constexpr std::chrono::nanoseconds shortestFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

/// A fault in the file is the player's to mend, and the log is where a player who missed the window looks.
std::optional<Settings> ReadSettings(const Path& folder) {
    try {
        return ReadSettingsFile(folder / "settings.json");
    } catch (const std::exception& failure) {
        Debug::WriteToFile(folder, SystemClock().UtcMilliseconds(), LogLevel::Error, failure.what());
        throw StartRefused(failure.what());
    }
}

/// Answers the local server, when the settings need one.
std::unique_ptr<LocalServer> FillInSettings(const Folders& folders, const Path& packFolder) {
    Settings& settings = Settings::Current();
    std::unique_ptr<LocalServer> server;
    if (const std::optional<Settings> fromFile = ReadSettings(folders.persistent)) {
        settings = *fromFile;
    } else {
        server = std::make_unique<LocalServer>(packFolder, folders.persistent / "reports.jsonl");
        server->FillIn(settings);
    }
    if (settings.modulePublicKey.empty()) settings.modulePublicKey = Trim(ReadText(folders.streaming / "module.pub"));
    return server;
}

}  // namespace

Launcher::Launcher(const Folders& folders, const Path& packFolder, glm::ivec2 windowSize)
    : localServer(FillInSettings(folders, packFolder)),
      window(Window::Place::OnScreen, windowSize),
      sound(folders.streaming / "sounds"),
      analytics(folders.persistent / "analytics.jsonl", clock),
      engine({clock, input, renderer, sound, http, host, analytics, modules}, folders) {
    Random::Shared().Seed(std::random_device()());
    engine.GetInput().screenSize = window.Size();
}

void Launcher::Run() {
    auto frameEnd = std::chrono::steady_clock::now();
    for (input.Pump(); !input.QuitAsked(); input.Pump()) {
        FollowMinimising();
        if (!suspended) {
            engine.Frame();
            window.Present();
            FollowScene();
        }
        frameEnd = std::max(frameEnd + shortestFrame, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(frameEnd);
    }
    engine.Quit();
}

void Launcher::FollowMinimising() {
    if (suspended == input.Minimised()) return;
    suspended = input.Minimised();
    sound.SetMuted(suspended);
    engine.Suspend(suspended);
}

void Launcher::FollowScene() {
    if (announcedScene == engine.GetScene().Name()) return;
    announcedScene = engine.GetScene().Name();
    if (announcedScene.empty()) {
        window.Resize(Window::portrait);  // a tool has unloaded itself to make way for the game
    } else {
        Log(LogKind::Info, "showing the scene " + announcedScene);
    }
}

}  // namespace horde
