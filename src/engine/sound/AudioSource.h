/// Plays one clip at a time. It keeps time itself, in real seconds, so it behaves the same without a sound device.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

struct AudioClip {
    std::string name;
    float length = 0;
};

class AudioSource final : public Component {
public:
    AudioSource();

    /// From the start; without a clip it only stops.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused, and once a clip that does not loop has run out.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    const AudioClip* clip = nullptr;
    bool loop = false;

private:
    enum class State { Stopped, Playing, Paused };

    void OnDisable() override { Stop(); }

    int voice;
    float volume = 1;
    State state = State::Stopped;
    double endTime = 0;
    double pauseTime = 0;
};

}  // namespace horde
