/// Plays the music and the sound effects of the sound table. A component of the start scene; stays for the run.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "framework/RequestPool.h"
#include "framework/managers/MainAudioManager.h"

namespace horde {

struct AudioClip;
struct SoundConfigData;

class AudioManager final : public MainAudioManager {
public:
    void PlayMusic(ESoundConfig id) override;
    void PlaySound(ESoundConfig id, std::function<void(int)> onPlay, bool bLoop, bool bInterval) override;
    Audio* GetAudio(int id) override;
    void StopSound(int id) override;
    void StopMusic() override;
    void OpenMusic() override;
    void StopAllSound(bool bIgnoreLoop) override;
    void ResumeAllSound() override;

private:
    /// Keeps gated plays of one sound from overlapping.
    struct Gate {
        bool busy = false;      // a play is waiting for its clip, or looping
        float closedUntil = 0;  // real time at which the last clip ends
    };

    /// A sound that is waiting for its clip.
    struct Request {
        ESoundConfig id = ESoundConfig::None;
        const SoundConfigData* row = nullptr;
        std::function<void(int)> onPlay;
        bool bLoop = false;
        bool bInterval = false;
    };

    void OnCreate() override;
    void OnUpdate() override;

    bool PassGate(ESoundConfig id);
    void OnClip(const Request& request, const AudioClip* clip);
    Audio& Start(const Request& request, const AudioClip& clip);
    Audio& TakeRecord();
    void Release(Audio& audio);

    Handle<AudioSource> audioMusic;
    ESoundConfig nowMusic = ESoundConfig::None;

    std::deque<Audio> records;         // never shrinks: callers keep pointers
    std::vector<Audio*> audioSounds;   // free
    std::vector<Audio*> playingSound;  // playing or paused, in start order
    std::map<ESoundConfig, Gate> soundDic;

    RequestPool<Request> requests;
};

}  // namespace horde
