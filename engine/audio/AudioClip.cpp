/*
 * Turns WAV or Ogg Vorbis bytes into a clip of interleaved float samples. A path goes through
 * FromFile, which reads the whole file, then FromBytes, which picks a decoder by the first four
 * bytes. Both decoders ask CapsRefusal about the shape and length before they allocate samples,
 * and the Ogg path counts again while decoding because its length is only announced. A decoder
 * failure is logged, copied to the caller's error string if there is one, and returned as null.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Built byte by byte, so the result depends on neither the host's byte order nor the alignment of
// p. The top byte is widened first because shifting a value of 128 or more by 24 would not fit a
// signed int.
uint32_t ReadLe32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t ReadLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Why a clip of this shape and length is refused; empty when it fits the caps.
std::string CapsRefusal(uint64_t frames, uint64_t channels, uint64_t frequency) {
    // The order of the checks matters: with channels and rate in range and the length at most 300
    // s, frames is at most 57,600,000, so the products further down cannot overflow and the
    // message never divides by a zero rate.
    if (channels < 1 || channels > uint64_t(AudioClip::MaxChannels))
        return fmt::format("{} channels, outside 1..{}", channels, AudioClip::MaxChannels);
    if (frequency < 1 || frequency > uint64_t(AudioClip::MaxFrequency))
        return fmt::format("sample rate {}, outside 1..{}", frequency, AudioClip::MaxFrequency);
    if (double(frames) > AudioClip::MaxSeconds * double(frequency))
        return fmt::format("{:.1f} s long, longer than {} s", double(frames) / double(frequency),
                           AudioClip::MaxSeconds);
    // The 64 MiB cap is 16,777,216 floats. Stereo at 44100 Hz reaches it after 8,388,608 frames,
    // about 190 s, so this can refuse a clip that the duration check let through.
    if (frames * channels > AudioClip::MaxDecodedBytes / sizeof(float))
        return fmt::format("decoded size {} bytes, past {}", frames * channels * sizeof(float),
                           AudioClip::MaxDecodedBytes);
    return {};
}

// The most frames a clip of this shape may decode to.
uint64_t MaxFrames(int channels, long frequency) {
    return std::min(uint64_t(AudioClip::MaxSeconds * double(frequency)),
                    uint64_t(AudioClip::MaxDecodedBytes / sizeof(float) / size_t(channels)));
}

// Vorbis reads from the bytes in memory through these.
struct MemoryStream {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

// Follows fread: only whole items are copied and counted. With 10 bytes left, size 4 and count 5,
// it copies 8 bytes and returns 2.
size_t StreamRead(void* out, size_t size, size_t count, void* source) {
    auto& s = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const size_t n = std::min(count, (s.size - s.pos) / size);
    if (n == 0) return 0;  // also for no data at all, whose pointer may be null
    std::memcpy(out, s.data + s.pos, n * size);
    s.pos += n * size;
    return n;
}

int StreamSeek(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(s.pos) : ogg_int64_t(s.size);
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
    // Compared without adding offset to base first, since that sum could overflow. Landing exactly
    // on the size is allowed, and a refused seek leaves pos as it was. With 100 bytes, -58 from
    // the end gives 42.
    if (offset < -base || offset > ogg_int64_t(s.size) - base) return -1;
    s.pos = size_t(base + offset);
    return 0;
}

long StreamTell(void* source) {
    return long(static_cast<MemoryStream*>(source)->pos);
}

// Closes the decoder on every path out.
struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) ov_clear(&file);
    }
};

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _frequency(frequency) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::vector<uint8_t>& bytes,
                                              std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Log::Error("AudioClip '" + name + "': cannot read WAV data: " + why);
        return std::shared_ptr<AudioClip>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    uint32_t channels = 0, frequency = 0, bits = 0, format = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = ReadLe32(chunk + 4);
        // The loop condition guarantees that the 8 header bytes fit, so the subtraction cannot
        // wrap.
        if (size > bytes.size() - pos - 8) return fail("chunk runs past the end");
        // Offsets count from the chunk's 8-byte header, so the last field read ends with the 16th
        // body byte. A shorter fmt chunk is skipped like an unknown one.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = ReadLe16(chunk + 8);
            channels = ReadLe16(chunk + 10);
            frequency = ReadLe32(chunk + 12);
            bits = ReadLe16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves pos by 14.
        pos += 8 + size + (size & 1);
    }
    if (!data || channels == 0 || frequency == 0) return fail("missing fmt or data chunk");
    size_t sampleBytes = 0;
    if (format == 1 && bits == 16)
        sampleBytes = 2;
    else if (format == 1 && bits == 8)
        sampleBytes = 1;
    else if (format == 3 && bits == 32)
        sampleBytes = 4;
    else
        return fail("unsupported sample format");
    // Whole frames only: 10 bytes of 16-bit stereo give 2 frames, and the last 2 bytes are
    // dropped.
    const size_t frames = dataSize / sampleBytes / channels;
    if (auto refusal = CapsRefusal(frames, channels, frequency); !refusal.empty()) return fail(refusal);
    std::vector<float> samples(frames * channels);
    if (sampleBytes == 2) {
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(ReadLe16(data + 2 * i)) / 32768.0f;
    } else if (sampleBytes == 1) {
        // 8-bit WAV samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 about
        // 0.992.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (static_cast<int>(data[i]) - 128) / 128.0f;
    } else {
        std::memcpy(samples.data(), data, samples.size() * 4);
    }
    return std::make_shared<AudioClip>(name, std::move(samples), int(channels), int(frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(const std::string& name, const std::vector<uint8_t>& bytes,
                                              std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Log::Error("AudioClip '" + name + "': cannot read OGG data: " + why);
        return std::shared_ptr<AudioClip>();
    };
    MemoryStream stream{bytes.data(), bytes.size()};
    const ov_callbacks callbacks{StreamRead, StreamSeek, nullptr, StreamTell};
    // Declared after stream, so it is destroyed first and the decoder is cleared while its source
    // still exists.
    VorbisFile vf;
    // On failure the decoder cleans up after itself.
    if (int rc = ov_open_callbacks(&stream, &vf.file, nullptr, 0, callbacks); rc < 0)
        return fail(fmt::format("not a Vorbis stream (error {})", rc));
    vf.open = true;
    // One stream per clip: a chained file could change shape midway.
    if (ov_streams(&vf.file) != 1) return fail("more than one stream");
    const vorbis_info* info = ov_info(&vf.file, 0);
    if (!info) return fail("no stream information");
    const ogg_int64_t announced = ov_pcm_total(&vf.file, 0);
    if (announced < 0) return fail("the stream has no length");
    // Negative values become 0 and fail the lower bound instead of turning into huge unsigned
    // numbers.
    if (auto refusal = CapsRefusal(uint64_t(announced), uint64_t(std::max(info->channels, 0)),
                                   uint64_t(std::max(info->rate, 0L)));
        !refusal.empty())
        return fail(refusal);
    const int channels = info->channels;
    const long rate = info->rate;
    // The announced length comes from the last page and may lie: the caps hold while decoding.
    const uint64_t maxSamples = MaxFrames(channels, rate) * uint64_t(channels);
    std::vector<float> samples;
    samples.reserve(size_t(announced) * size_t(channels));
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long frames = ov_read_float(&vf.file, &pcm, 4096, &section);
        if (frames == 0) break;
        // A gap in the data is skipped, not fatal. OV_HOLE is negative, so this test has to come
        // before the next one.
        if (frames == OV_HOLE) continue;
        if (frames < 0) return fail(fmt::format("damaged audio data (error {})", frames));
        if (section != 0) return fail("more than one stream");
        const size_t add = size_t(frames) * size_t(channels);
        // The size never exceeds maxSamples, so the subtraction cannot wrap.
        if (add > maxSamples - samples.size())
            return fail(CapsRefusal(samples.size() / size_t(channels) + size_t(frames) + 1,
                                    uint64_t(channels), uint64_t(rate)));
        // Grow within the cap, never to a capacity past it.
        if (samples.size() + add > samples.capacity())
            samples.reserve(
                size_t(std::min<uint64_t>(maxSamples, std::max(samples.size() * 2, samples.size() + add))));
        // Vorbis hands out one array per channel; this weaves them into frames, for stereo left 0,
        // right 0, left 1, right 1.
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][f]);
    }
    if (samples.empty()) return fail("no audio data");
    return std::make_shared<AudioClip>(name, std::move(samples), channels, int(rate));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, const std::vector<uint8_t>& bytes,
                                                std::string* error) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return FromOgg(name, bytes, error);
    return FromWav(name, bytes, error);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxFileBytes) {
        Log::Error("AudioClip: cannot open " + path + (ec ? "" : " (larger than the clip file cap)"));
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("AudioClip: cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        Log::Error("AudioClip: cannot read " + path);
        return nullptr;
    }
    // Without a slash find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole
    // path. The path music/theme.intro.ogg becomes theme.intro.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    return FromBytes(name, bytes);
}

}  // namespace engine
