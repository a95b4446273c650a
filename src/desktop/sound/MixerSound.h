/// The sound port on SDL's mixer. Without a sound device it does nothing.
#pragma once

#include <optional>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/ports/Ports.h"

struct Mix_Chunk;

namespace horde {

class MixerSound final : public SoundPort {
public:
    /// A clip is <folder>/<name>.wav.
    explicit MixerSound(Path folder);
    ~MixerSound() override;

    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Stop(int voice) override;

    void SetMuted(bool muted);

private:
    /// Null when the file cannot be read, which is logged once.
    Mix_Chunk* Load(const std::string& name);
    std::optional<int> ChannelOf(int voice) const;
    int TakeChannel(int voice);

    Path folder;
    bool hasDevice;
    NameMap<Mix_Chunk*> chunks;
    std::vector<int> voices;  // by channel: the voice that played on it last
};

}  // namespace horde
