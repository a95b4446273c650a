/*
 * Gives each playing voice a mixer channel. `voices` links the two: the index is the channel, the
 * value the voice that took it last. Play loads a clip on first use, takes a channel and starts
 * it; the other calls on a voice find its channel through `voices` and do nothing if it has none.
 * Without a device no channel is taken.
 */
#include "desktop/sound/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/sound/AudioSource.h"

namespace horde {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int speakers = 2;
constexpr int bufferSamples = 1024;
constexpr int forEver = -1;

/// On a machine without a sound card, the system's sound library complains at length.
class QuietErrorStream {
public:
    QuietErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Initialized before the constructor's body runs, so it holds the real stream before that is
    // replaced.
    int original = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const QuietErrorStream quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(samplesPerSecond, MIX_DEFAULT_FORMAT, speakers, bufferSamples) == 0;
}

}  // namespace

MixerSound::MixerSound(Path folder) : folder(std::move(folder)), hasDevice(OpenDevice()) {
    if (!hasDevice) Log(LogKind::Info, fmt::format("playing without sound: {}", SDL_GetError()));
}

MixerSound::~MixerSound() {
    // Must come before the mixer closes. A file that failed to load left a null here, which
    // Mix_FreeChunk ignores.
    for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
    if (hasDevice) Mix_CloseAudio();
}

void MixerSound::Play(int voice, const AudioClip& clip, float volume, bool loop) {
    // Comes first, so the voice's old clip ends even when the new one cannot be loaded.
    Stop(voice);
    Mix_Chunk* chunk = hasDevice ? Load(clip.name) : nullptr;
    if (!chunk) return;
    const int channel = TakeChannel(voice);
    // Needs the channel already taken, or the voice would not be found. Set before playing, so the
    // clip does not start at the volume of the channel's last user.
    SetVolume(voice, volume);
    // The mixer counts repeats after the first play, so 0 plays once.
    Mix_PlayChannel(channel, chunk, loop ? forEver : 0);
}

void MixerSound::SetVolume(int voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void MixerSound::SetPaused(int voice, bool paused) {
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void MixerSound::Stop(int voice) {
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void MixerSound::SetMuted(bool muted) {
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

Mix_Chunk* MixerSound::Load(const std::string& name) {
    // The null entry stays after a failed load, so the file is not tried again.
    const auto [entry, added] = chunks.try_emplace(name);
    if (added) {
        entry->second = Mix_LoadWAV((folder / (name + ".wav")).c_str());
        if (!entry->second) Log(LogKind::Warning, fmt::format("cannot play {}: {}", name, SDL_GetError()));
    }
    return entry->second;
}

std::optional<int> MixerSound::ChannelOf(int voice) const {
    const auto found = std::ranges::find(voices, voice);
    return found == voices.end() ? std::nullopt : std::optional<int>(found - voices.begin());
}

int MixerSound::TakeChannel(int voice) {
    if (const auto own = ChannelOf(voice)) return *own;
    // A paused channel still counts as playing, so its voice keeps it.
    int channel = 0;
    while (channel < std::ssize(voices) && Mix_Playing(channel)) ++channel;
    // With channels 0 to 2 busy, `channel` is 3 and the mixer is asked for 4.
    if (channel == std::ssize(voices)) voices.resize(Mix_AllocateChannels(channel + 1));
    // The channel's former voice is forgotten here, so later calls for it cannot touch the new
    // sound.
    voices.at(channel) = voice;
    return channel;
}

}  // namespace horde
