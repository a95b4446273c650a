/*
 * Drives the engine frame by frame on a scripted clock, so time passes just as fast as Step is
 * called. Input is queued on the ports and takes effect in the next frame. Log messages that count
 * as problems are gathered until TakeProblems hands them over.
 */
#include "support/HeadlessEngine.h"

#include <cstdlib>

#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

Path MakeTemporaryFolder() {
    // mkdtemp writes the real name over the X's in this very string.
    std::string name = std::filesystem::temp_directory_path() / "horde-XXXXXX";
    if (!mkdtemp(name.data())) Fail("cannot make {}", name);
    return name;
}

Path& ContentFolder() {
    static Path folder = HORDE_CONTENT_DIR;
    return folder;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Path CheckoutContent() {
    return ContentFolder();
}

void UseContent(Path folder) {
    ContentFolder() = std::move(folder);
}

// The engine takes the ports and the data folder, so those members must stay declared before it.
HeadlessEngine::HeadlessEngine() : engine(ports.All(), {CheckoutContent(), HORDE_STREAMING_DIR, dataFolder.path}) {
    LogStream().Add(
        [this](const LogMessage& message) {
            if (message.kind == LogKind::Exception || (message.kind == LogKind::Warning && !message.stack.empty())) {
                problems.push_back(message.condition + " in " + message.stack);
            }
        },
        listening.Token());
}

void HeadlessEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ports.clock.now += frameSeconds;
        engine.Frame();
    }
}

void HeadlessEngine::RunFor(float seconds) {
    // The small allowance absorbs rounding: 0.1 seconds at 60 frames is 6 steps, even if the
    // division comes out a hair above 6.
    Step(CeilToInt(seconds / frameSeconds - 0.001f));
}

bool HeadlessEngine::RunUntil(const std::function<bool()>& done, float seconds) {
    for (const double end = ports.clock.now + seconds; !done(); Step()) {
        if (ports.clock.now >= end) return false;
    }
    return true;
}

void HeadlessEngine::MoveMouse(Vector2 pixels) {
    ports.input.pending.emplace_back([pixels](Input& input) { input.mousePosition = pixels; });
    Step();
}

void HeadlessEngine::SetKey(Key key, bool down) {
    ports.input.pending.emplace_back([key, down](Input& input) { input.SetKey(key, down); });
    Step();
}

void HeadlessEngine::PressAt(Vector2 pixels) {
    // Queued without a step, so press and position arrive in the one frame that MoveMouse runs.
    ports.input.pending.emplace_back([](Input& input) { input.SetKey(Key::MouseButton, true); });
    MoveMouse(pixels);
}

void HeadlessEngine::ReleaseAt(Vector2 pixels) {
    ports.input.pending.emplace_back([](Input& input) { input.SetKey(Key::MouseButton, false); });
    MoveMouse(pixels);
}

void HeadlessEngine::ClickAt(Vector2 pixels) {
    PressAt(pixels);
    ReleaseAt(pixels);
}

void HeadlessEngine::Click(const Node& node) {
    ClickAt(node.GetComponent<RectTransform>().WorldRect().Center());
}

}  // namespace horde
