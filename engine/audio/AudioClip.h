#pragma once
// Decoded sound: interleaved float samples at the clip's own rate.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    // Decoders; nullptr (and an error log line) for data they cannot read.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::vector<uint8_t>& bytes);
    static std::shared_ptr<AudioClip> FromOgg(const std::string& name, const std::vector<uint8_t>& bytes);
    // Picks the decoder by the data's signature.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, const std::vector<uint8_t>& bytes);
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    size_t FrameCount() const { return _channels > 0 ? _samples.size() / static_cast<size_t>(_channels) : 0; }
    float Length() const { return _frequency > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(_frequency) : 0; }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _frequency;
};

}  // namespace engine
