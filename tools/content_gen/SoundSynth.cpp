/*
 * Builds sounds as float samples by adding notes and filtered noise into one growing buffer, then
 * stores them as WAV. Note and Noise take times in seconds and add to what is there, so
 * overlapping calls mix. The sum is not limited until WriteWav clamps it, which is why the volumes
 * of simultaneous notes need to be kept low. Random choices come from a locally seeded Rng, so no
 * state passes between calls.
 */
#include "tools/content_gen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "tools/content_gen/Rng.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz.
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

// Adds one note: a soft square-ish tone with a quick attack and an exponential tail.
void Note(std::vector<float>& out, float start, float length, float freq, float volume, float bright = 0.3f,
          float slide = 0) {
    const size_t first = size_t(start * SoundSynth::Rate);
    const size_t count = size_t(length * SoundSynth::Rate);
    // Only ever lengthens the buffer, so an earlier, longer note keeps its tail.
    if (out.size() < first + count) out.resize(first + count, 0);
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        float t = float(i) / SoundSynth::Rate;
        float f = freq * (1 + slide * t / length);
        // Adding up the phase keeps the wave continuous while the frequency slides; a slide of 0.5
        // ends at 1.5 times `freq`.
        phase += 2 * kPi * f / SoundSynth::Rate;
        // The 4 ms rise avoids a click at the start; the tail has fallen to about 2% when the note
        // is cut off.
        float env = std::min(1.0f, t / 0.004f) * std::exp(-4.0f * t / length);
        // The third and fifth harmonics, at a third and a fifth of the strength, lean towards a
        // square wave; with `bright` 0 a pure sine remains.
        float wave = std::sin(phase) + bright * std::sin(3 * phase) / 3 + bright * std::sin(5 * phase) / 5;
        out[first + i] += volume * env * wave;
    }
}

void Noise(std::vector<float>& out, float start, float length, float volume, uint64_t seed) {
    Rng rng(seed);
    const size_t first = size_t(start * SoundSynth::Rate), count = size_t(length * SoundSynth::Rate);
    if (out.size() < first + count) out.resize(first + count, 0);
    float low = 0;
    for (size_t i = 0; i < count; ++i) {
        float t = float(i) / count;
        // A simple low-pass: each sample moves 30% of the way to a new random value, which dulls
        // the hiss.
        low += (rng.Range(-1, 1) - low) * 0.3f;
        // Fades in over the first twentieth and then falls in a straight line to silence.
        out[first + i] += volume * low * (1 - t) * std::min(1.0f, t * 20);
    }
}

}  // namespace

std::vector<float> SoundSynth::Effect(const std::string& id) {
    std::vector<float> s;
    if (id == "Click") {
        Note(s, 0, 0.06f, Midi(84), 0.5f, 0.2f);
    } else if (id == "Back") {
        Note(s, 0, 0.07f, Midi(79), 0.45f);
        Note(s, 0.06f, 0.09f, Midi(72), 0.45f);
    } else if (id == "PopupOpen") {
        Note(s, 0, 0.18f, Midi(67), 0.4f, 0.1f, 0.5f);
        Noise(s, 0, 0.15f, 0.15f, 7);
    } else if (id == "ErrorPopupOpen") {
        Note(s, 0, 0.14f, Midi(50), 0.45f, 0.8f);
        Note(s, 0.15f, 0.22f, Midi(47), 0.45f, 0.8f);
    } else if (id == "EarnedCoinsSound") {
        Note(s, 0, 0.08f, Midi(88), 0.4f, 0.1f);
        Note(s, 0.07f, 0.3f, Midi(93), 0.4f, 0.1f);
    } else if (id == "DailyRewardOpening") {
        for (int i = 0; i < 6; ++i) Note(s, i * 0.08f, 0.2f, Midi(60 + i * 4), 0.3f);
        Noise(s, 0, 0.5f, 0.1f, 11);
    } else if (id == "DailyRewardSuccess") {
        const float notes[] = {72, 76, 79, 84};
        // The last note starts at 0.3 s and rings longer, together with the two below, as a
        // closing chord.
        for (int i = 0; i < 4; ++i) Note(s, i * 0.1f, i == 3 ? 0.7f : 0.18f, Midi(notes[i]), 0.35f);
        Note(s, 0.3f, 0.7f, Midi(76), 0.2f);
        Note(s, 0.3f, 0.7f, Midi(79), 0.2f);
    } else if (id == "BlockPlace") {
        Noise(s, 0, 0.08f, 0.5f, 3);
        Note(s, 0, 0.08f, Midi(45), 0.3f);
    } else if (id == "BlockBreak") {
        Noise(s, 0, 0.2f, 0.6f, 5);
    } else if (id == "DrillStart") {
        // The motor winding up.
        Note(s, 0, 0.35f, Midi(38), 0.35f, 0.9f, 1.5f);
        Noise(s, 0.05f, 0.3f, 0.2f, 13);
    } else if (id == "DrillLoop") {
        // A buzzing bit grinding stone, in short bursts that repeat every step.
        for (int i = 0; i < 6; ++i) Note(s, i * 0.05f, 0.06f, Midi(50), 0.25f, 1.0f);
        Noise(s, 0, 0.3f, 0.45f, 17);
    }
    return s;
}

std::vector<float> SoundSynth::MusicLoop(uint64_t seed, int bars, float tempo) {
    Rng rng(seed);
    // Seconds per beat: at tempo 120 a beat lasts 0.5 s and a bar of four 2 s, or 44100 samples.
    // The tempo must be above zero.
    const float beat = 60.0f / tempo;
    const int root = 57 + rng.Int(0, 7);
    const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // Semitones above the root. The seed picks the chord to start with, and the bars then go
    // through the four in turn.
    const int chords[4][3] = {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {-3, 0, 4}};
    std::vector<float> s(size_t(bars * 4 * beat * Rate), 0);
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[(bar + int(seed % 4)) % 4];
        for (int b = 0; b < 4; ++b) {
            float t = (bar * 4 + b) * beat;
            Note(s, t, beat * 0.9f, Midi(float(root - 12 + chord[0])), 0.18f, 0.1f);
            Note(s, t + beat * 0.5f, beat * 0.45f, Midi(float(root + chord[b % 3])), 0.08f, 0.2f);
            // About one beat in five has no melody note. Each draw moves the generator on, so
            // adding or reordering draws changes the rest of the tune for the same seed.
            if (rng.Float() < 0.8f) {
                float note = float(root + 12 + scale[rng.Int(0, 7)]);
                Note(s, t, beat * (rng.Float() < 0.3f ? 1.0f : 0.5f), Midi(note), 0.12f, 0.35f);
            }
        }
    }
    // Notes that ring past the end wrap round so the loop has no seam.
    const size_t length = size_t(bars * 4 * beat * Rate);
    // No note lasts longer than a beat, so i - length stays inside a loop of at least one bar. The
    // tail has to be added before resize drops it.
    for (size_t i = length; i < s.size(); ++i) s[i - length] += s[i];
    s.resize(length);
    return s;
}

bool SoundSynth::WriteWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    // Copies the number's bytes as they lie in memory; WAV expects the lowest byte first, so this
    // relies on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The clamp keeps loud mixes from overflowing 16 bits: 1.5 is stored as 32000, just under the
    // limit of 32767.
    for (float v : samples) u16(uint16_t(int16_t(std::clamp(v, -1.0f, 1.0f) * 32000)));
    // A stream stays failed after an error, so this one test also covers a file that could not be
    // opened.
    return bool(out);
}

}  // namespace content
