/// The real engine and content over scripted ports, with a data folder of its own. Free of the test framework, so
/// that the soak run and the benchmarks can use it too.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "support/ScriptedPorts.h"

namespace horde {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path path;
};

/// The checkout's content/, which a headless engine reads, unless UseContent has named another folder.
Path CheckoutContent();
/// For a program that plays other content, such as a changed copy: call it before the first engine is made.
void UseContent(Path folder);

class HeadlessEngine {
public:
    HeadlessEngine();

    void Step(int frames = 1);
    /// Steps until that much real time has gone by.
    void RunFor(float seconds);
    /// Steps until `done` holds, for at most `seconds`; answers whether it does.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    /// Each of these takes one frame; a click takes two.
    void MoveMouse(Vector2 pixels);
    void SetKey(Key key, bool down);
    void PressAt(Vector2 pixels);
    void ReleaseAt(Vector2 pixels);
    void ClickAt(Vector2 pixels);
    /// Clicks the middle of the node's rectangle, whatever is in front there.
    void Click(const Node& node);

    /// The uncaught exceptions and the engine's warnings since the last call.
    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

    float frameSeconds = 1.0f / 60;
    TemporaryFolder dataFolder;
    ScriptedPorts ports;

private:
    std::vector<std::string> problems;
    Lifetime listening;

public:
    Engine engine;
};

}  // namespace horde
