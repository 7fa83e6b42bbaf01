#pragma once
// The interface sounds and music loops, synthesised from notes and a seed, written as
// 16-bit mono WAV files.

#include <cstdint>
#include <string>
#include <vector>

namespace content {

class SoundSynth {
public:
    static constexpr int Rate = 22050;

    // The interface sound of that id ("Click", "Back", ...); empty for an unknown id.
    static std::vector<float> Effect(const std::string& id);
    // A loop of `bars` bars in a key chosen by the seed; the end meets the start.
    static std::vector<float> MusicLoop(uint64_t seed, int bars, float tempo);
    static bool WriteWav(const std::string& path, const std::vector<float>& samples);
};

}  // namespace content
