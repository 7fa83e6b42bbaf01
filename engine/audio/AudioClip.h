#pragma once
// Decoded sound: interleaved float samples at the clip's own rate.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    // Clips are decoded whole into memory: data that would decode longer or larger than this,
    // or with more channels or a higher rate, is refused before the samples are allocated.
    static constexpr double MaxSeconds = 300;
    static constexpr size_t MaxDecodedBytes = size_t(64) << 20;
    static constexpr int MaxChannels = 8;
    static constexpr int MaxFrequency = 192000;
    // Files read whole before decoding.
    static constexpr size_t MaxFileBytes = size_t(64) << 20;

    // Decoders; nullptr (an error log line, and the reason in `error` when given) for data they
    // cannot read or that is past the caps.
    static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromOgg(const std::string& name, const std::vector<uint8_t>& bytes,
                                              std::string* error = nullptr);
    // Picks the decoder by the data's signature.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, const std::vector<uint8_t>& bytes,
                                                std::string* error = nullptr);
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    size_t FrameCount() const { return _channels > 0 ? _samples.size() / static_cast<size_t>(_channels) : 0; }
    float Length() const {
        return _frequency > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(_frequency) : 0;
    }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _frequency;
};

}  // namespace engine
