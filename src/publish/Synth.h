/// Turns a sound's recipe into samples. docs/formats.md describes the recipes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace horde {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
HORDE_ENUM_NAMES(Waveform, Sine, Triangle, Square, Saw, Noise)

/// One voice: a single tone, or a sequence of notes. Times are in seconds and pitches in hertz.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float volume = 0.3f;
    Vector2 pitch{440};     // swept from x to y
    float length = 0;       // of the single tone; 0 for that of the whole sound
    float attack = 0.004f;  // the rise of each tone
    float decay = 2;        // the power by which it then falls to silence; 0 holds it
    float lowpass = 0;      // 0 for no filter

    std::string notes;
    float step = 0.1f;    // for each word of `notes`
    float ring = 0;       // by which a note outlasts its steps
    bool repeat = false;  // to the end of the sound, ringing on into its start so that it loops without a seam

    HORDE_FIELDS(wave, volume, pitch, length, attack, decay, lowpass, notes, step, ring, repeat)
};

struct SoundRecipe {
    float length = 0;
    std::vector<SoundLayer> layers;

    HORDE_FIELDS(length, layers)
};

inline constexpr int sampleRate = 44100;

/// The same recipe always gives the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);
/// The bytes of a 16-bit mono WAV file. Samples beyond -1 to 1 are clipped.
std::string WavFile(std::span<const float> samples);

}  // namespace horde
