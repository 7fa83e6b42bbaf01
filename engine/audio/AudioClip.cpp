#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

uint32_t ReadLe32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _frequency(frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto fail = [&](const char* why) {
        Log::Error("AudioClip '" + name + "': cannot read WAV data: " + why);
        return std::shared_ptr<AudioClip>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    int channels = 0, frequency = 0, bits = 0, format = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = ReadLe32(chunk + 4);
        if (size > bytes.size() - pos - 8) return fail("chunk runs past the end");
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = ReadLe16(chunk + 8);
            channels = ReadLe16(chunk + 10);
            frequency = static_cast<int>(ReadLe32(chunk + 12));
            bits = ReadLe16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        pos += 8 + size + (size & 1);
    }
    if (!data || channels <= 0 || frequency <= 0) return fail("missing fmt or data chunk");
    std::vector<float> samples;
    if (format == 1 && bits == 16) {
        samples.resize(dataSize / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(ReadLe16(data + 2 * i)) / 32768.0f;
    } else if (format == 1 && bits == 8) {
        samples.resize(dataSize);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (static_cast<int>(data[i]) - 128) / 128.0f;
    } else if (format == 3 && bits == 32) {
        samples.resize(dataSize / 4);
        std::memcpy(samples.data(), data, samples.size() * 4);
    } else {
        return fail("unsupported sample format");
    }
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return std::make_shared<AudioClip>(name, std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(const std::string& name, const std::vector<uint8_t>& bytes) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames <= 0 || !decoded || channels <= 0) {
        if (decoded) std::free(decoded);
        Log::Error("AudioClip '" + name + "': cannot read OGG data");
        return nullptr;
    }
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = decoded[i] / 32768.0f;
    std::free(decoded);
    return std::make_shared<AudioClip>(name, std::move(samples), channels, rate);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return FromOgg(name, bytes);
    return FromWav(name, bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("AudioClip: cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    return FromBytes(name, bytes);
}

}  // namespace engine
