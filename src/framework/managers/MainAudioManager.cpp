#include "framework/managers/MainAudioManager.h"

namespace horde {

void MainAudioManager::PlayLoop(ESoundConfig id, Lifetime& lifetime, bool bInterval) {
    // While the token lives, so does the lifetime that it came from.
    const auto onPlay = [&lifetime, token = lifetime.Token()](int playId) {
        const auto stop = [playId] {
            if (MainAudioManager* audio = FindInstance()) audio->StopSound(playId);
        };
        token.Alive() ? lifetime.AtEnd(stop) : stop();
    };
    PlaySound(id, onPlay, true, bInterval);
}

}  // namespace horde
