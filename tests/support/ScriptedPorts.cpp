/*
 * Plays the scripted input and answers into the engine and notes what the game asks for; both
 * queues are emptied before they are run, so what a handler adds waits for the next Poll.
 */
#include "support/ScriptedPorts.h"

#include "engine/sound/AudioSource.h"

namespace horde {

void ScriptedInput::Poll(Input& input) {
    for (const auto& change : std::exchange(pending, {})) change(input);
}

void ScriptedSound::Play(int voice, const AudioClip& clip, float, bool loop) {
    if (!recording) return;
    ++playCounts[clip.name];
    // Even a clip that does not loop ends the voice's earlier loop.
    loops.erase(voice);
    if (loop) loops[voice] = clip.name;
}

void ScriptedHttp::Poll() {
    for (const auto& request : std::exchange(underWay, {})) {
        server(*request);
        request->progress = 1;
        request->done = true;
        answered.push_back(*request);
    }
}

HostPort::Result ScriptedHost::Call(std::string_view method, const std::vector<std::string>& arguments) {
    calls.push_back({std::string(method), arguments});
    const auto found = methods.find(method);
    return found == methods.end() ? Result() : found->second();
}

}  // namespace horde
