/*
 * Plays a clip through the sound port while keeping its own state and end time, from which
 * IsPlaying answers without asking the port.
 */
#include "engine/sound/AudioSource.h"

#include "engine/Engine.h"

namespace horde {
namespace {

int voicesMade = 0;

SoundPort& Port() {
    return Engine::Current().ports.sound;
}

}  // namespace

// Each source takes the next number as its voice, which names it to the port.
AudioSource::AudioSource() : voice(voicesMade++) {}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    state = State::Playing;
    // A looping clip never reaches its end time.
    endTime = Clock::PreciseRealTime() + (loop ? infinity : clip->length);
    Port().Play(voice, *clip, volume, loop);
}

void AudioSource::Stop() {
    if (std::exchange(state, State::Stopped) != State::Stopped) Port().Stop(voice);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state = State::Paused;
    pauseTime = Clock::PreciseRealTime();
    Port().SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (state != State::Paused) return;
    state = State::Playing;
    // The end moves by the length of the pause: an end at 12, paused from 10 to 15, becomes 17.
    endTime += Clock::PreciseRealTime() - pauseTime;
    Port().SetPaused(voice, false);
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing && Clock::PreciseRealTime() < endTime;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (state != State::Stopped) Port().SetVolume(voice, volume);
}

}  // namespace horde
