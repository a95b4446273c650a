/// Music and sound effects. A component of the start scene that stays for the whole run.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/GlobalInstance.h"
#include "framework/managers/ESoundConfig.h"

namespace horde {

class AudioSource;

/// One playing sound. Records are reused but never freed: whoever keeps one compares `audioId` before using it.
struct Audio {
    Handle<AudioSource> source;
    int audioId = 0;
    float audioInterval = 0;
    ESoundConfig soundCfgId = ESoundConfig::None;
    bool bLoop = false;
};

class MainAudioManager : public Component, public GlobalInstance<MainAudioManager> {
public:
    virtual void PlayMusic(ESoundConfig id) = 0;
    /// `onPlay` gets the play id, some frames later, if the sound starts. With `bInterval` the request is dropped
    /// while the same sound is still loading or playing.
    virtual void PlaySound(ESoundConfig id, std::function<void(int)> onPlay = {}, bool bLoop = false,
                           bool bInterval = true) = 0;
    /// Null when nothing with that play id is playing.
    virtual Audio* GetAudio(int id) = 0;
    virtual void StopSound(int id) = 0;
    virtual void StopMusic() = 0;
    virtual void OpenMusic() = 0;
    /// With `bIgnoreLoop`, looping sounds only pause, until ResumeAllSound.
    virtual void StopAllSound(bool bIgnoreLoop) = 0;
    virtual void ResumeAllSound() = 0;

    /// Loops a sound until the next `lifetime.End()`, even if that comes before the sound has started.
    void PlayLoop(ESoundConfig id, Lifetime& lifetime, bool bInterval = true);

    int audioId = 0;  // the next play id
};

}  // namespace horde
