/*
 * Renders a sound recipe to float samples and packs samples as a WAV file. Synthesise makes one
 * buffer for the whole sound; for each layer TonesOf turns the notes into timed tones, and Mix
 * adds each tone to what the buffer already holds. The layers share one noise source, so a change
 * to an earlier noise layer also changes the noise of later ones. Sums may pass 1 while mixing,
 * and only WavFile clips them.
 */
#include "publish/Synth.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

constexpr float longestSound = 120;
constexpr float shortestStep = 0.001f;

struct Tone {
    float start;
    float length;
    Vector2 pitch;
};

int SamplesIn(float seconds) {
    return RoundToInt(seconds * sampleRate);
}

/// "A4" is 440 Hz; "C#5" and "Bb3" are notes too.
float PitchOf(std::string_view note) {
    // A letter's place is its distance in semitones from C, with the spaces standing for the black
    // keys: C is 0, E 4, F 5, A 9.
    constexpr std::string_view scale = "C D EF G A B";
    const size_t letter = scale.find(note.front());
    std::string_view rest = note.substr(1);
    const int accidental = rest.starts_with('#') - rest.starts_with('b');
    if (accidental != 0) rest.remove_prefix(1);
    if (letter == scale.npos || rest.size() != 1 || !ParseInt(rest)) Fail("\"{}\" is no note", note);
    const int semitones = static_cast<int>(letter - scale.find('A')) + accidental;
    // Octaves change at C and count from A4. For "C#5" semitones is 0 - 9 + 1 = -8, so the
    // exponent is 1 - 8/12 and the pitch about 554 Hz.
    return 440 * std::exp2(*ParseInt(rest) - 4 + semitones / 12.0f);
}

// With a step of 0.5 and no ring, "A4 - . x" gives A4 from 0 s for 1 s, a rest, and the layer's
// own pitch from 1.5 s for 0.5 s. A "|" takes no time.
std::vector<Tone> TonesOf(const SoundLayer& layer, float soundLength) {
    std::vector<std::string_view> words = Split(layer.notes, " ");
    std::erase_if(words, [](std::string_view word) { return word.empty() || word == "|"; });
    if (words.empty()) return {{0, layer.length > 0 ? layer.length : soundLength, layer.pitch}};
    if (layer.step < shortestStep) Fail("a step must last at least {} s", shortestStep);

    std::vector<Tone> tones;
    // A repeating layer starts its words over until the sound's length is filled; otherwise they
    // play once, and Mix cuts what passes the end.
    const size_t steps = layer.repeat ? RoundToInt(soundLength / layer.step) : words.size();
    for (size_t i = 0; i < steps; ++i) {
        const std::string_view word = words[i % words.size()];
        if (word == "-") {
            // A "-" before any tone has nothing to lengthen and passes as a rest.
            if (!tones.empty()) tones.back().length += layer.step;
        } else if (word != ".") {
            const Vector2 pitch = word == "x" ? layer.pitch : Vector2(PitchOf(word));
            tones.push_back({i * layer.step, layer.step + layer.ring, pitch});
        }
    }
    return tones;
}

/// `phase` runs from 0 to 1.
float WaveAt(Waveform wave, float phase, RandomSource& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2 * pi * phase);
        // Rises from -1 at phase 0 to 1 at 0.5, and falls back.
        case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Waveform::Square: return phase < 0.5f ? 1 : -1;
        case Waveform::Saw: return 2 * phase - 1;
        case Waveform::Noise: return noise.Range(-1.0f, 1.0f);
    }
    Fail("unknown wave {}", EnumValue(wave));
}

void Mix(const SoundLayer& layer, const Tone& tone, RandomSource& noise, std::vector<float>& samples) {
    // The sweep divides by x and raises the ratio to a fractional power, which needs both above 0.
    // Noise needs it too, though its pitch is not heard.
    if (tone.pitch.x <= 0 || tone.pitch.y <= 0) Fail("a pitch must be above 0");
    const size_t first = SamplesIn(tone.start);
    const int count = SamplesIn(Clamp(tone.length, 0, longestSound));
    // At least one sample, so that an attack of 0 divides by 1 and starts at full volume.
    const float attack = std::max(1.0f, layer.attack * sampleRate);
    // The share of the way that the filter moves towards the wave with each sample: about 0.13 for
    // 1000 Hz. At 1 the wave passes unchanged.
    const float smoothing = layer.lowpass > 0 ? 1 - std::exp(-2 * pi * layer.lowpass / sampleRate) : 1;

    float phase = 0;
    float filtered = 0;
    for (int i = 0; i < count && (layer.repeat || first + i < samples.size()); ++i) {
        const float progress = static_cast<float>(i) / count;
        const float envelope = std::min(1.0f, (i + 1) / attack) * std::pow(1 - progress, layer.decay);
        filtered = Lerp(filtered, WaveAt(layer.wave, phase, noise), smoothing);
        // The remainder carries the tail of a repeating layer round to the start; other layers
        // stop at the end of the buffer before it matters.
        samples[(first + i) % samples.size()] += filtered * envelope * layer.volume;
        // The pitch moves by equal ratios, not equal steps: from 440 to 880 Hz it is about 622 Hz
        // halfway.
        phase += tone.pitch.x * std::pow(tone.pitch.y / tone.pitch.x, progress) / sampleRate;
        phase -= std::floor(phase);
    }
}

template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    // Lowest byte first: 44100, or 0xAC44, as 32 bits is 44 AC 00 00.
    for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    // A length that rounds to no sample is refused as well, since Mix takes remainders by the
    // buffer's size.
    if (SamplesIn(recipe.length) < 1 || recipe.length > longestSound) {
        Fail("the length must be above 0 and at most {} s", longestSound);
    }
    std::vector<float> samples(SamplesIn(recipe.length));
    RandomSource noise;
    for (const SoundLayer& layer : recipe.layers) {
        for (const Tone& tone : TonesOf(layer, recipe.length)) Mix(layer, tone, noise, samples);
    }
    return samples;
}

std::string WavFile(std::span<const float> samples) {
    constexpr int sampleBytes = sizeof(int16_t);
    constexpr int headerBytesAfterSize = 36;
    constexpr int formatBytes = 16;
    constexpr int integerSamples = 1;
    constexpr int channels = 1;

    std::string bytes = "RIFF";
    // One second of sound is 88200 bytes of samples, so the size written here is 88236.
    AppendLittleEndian<uint32_t>(bytes, headerBytesAfterSize + samples.size() * sampleBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian<uint32_t>(bytes, formatBytes);
    AppendLittleEndian<uint16_t>(bytes, integerSamples);
    AppendLittleEndian<uint16_t>(bytes, channels);
    AppendLittleEndian<uint32_t>(bytes, sampleRate);
    AppendLittleEndian<uint32_t>(bytes, sampleRate * sampleBytes);
    AppendLittleEndian<uint16_t>(bytes, sampleBytes);
    AppendLittleEndian<uint16_t>(bytes, 8 * sampleBytes);
    bytes += "data";
    AppendLittleEndian<uint32_t>(bytes, samples.size() * sampleBytes);
    // Clamped before scaling, as 1.5 would give about 49150, which 16 bits cannot hold. Full scale
    // is 32767 either way from 0.
    for (const float sample : samples) AppendLittleEndian<int16_t>(bytes, RoundToInt(Clamp(sample, -1, 1) * INT16_MAX));
    return bytes;
}

}  // namespace horde
