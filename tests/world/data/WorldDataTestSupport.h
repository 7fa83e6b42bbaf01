#pragma once
// Bundles made on the fly for the record tests: PNG and WAV bytes, and a fixture that registers
// the world records and leaves the bundle cache empty.

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/bundle/BundleWriter.h"
#include "tests/assets/AssetTestSupport.h"
#include "world/data/WorldDataAssetTypes.h"

namespace worlddatatest {

// A PNG of the given pixels, top row first (as image files store them).
inline std::string Png(int w, int h, const std::vector<uint32_t>& rgbaTopFirst) {
    std::vector<uint8_t> pixels;
    for (uint32_t p : rgbaTopFirst)
        for (int shift : {24, 16, 8, 0}) pixels.push_back(uint8_t(p >> shift));
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size_t(size));
        },
        &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

// A PNG written chunk by chunk: a header of any size and depth over the given raw scanlines
// (each starting with its filter byte), compressed whole into one data chunk.
inline std::string RawPng(uint32_t w, uint32_t h, uint8_t bitDepth, uint8_t colorType,
                          const std::string& scanlines) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    auto u32 = [](std::string& s, uint32_t v) {
        for (int shift : {24, 16, 8, 0}) s.push_back(char(uint8_t(v >> shift)));
    };
    auto chunk = [&](const char* type, const std::string& data) {
        u32(out, uint32_t(data.size()));
        std::string body = std::string(type, 4) + data;
        out += body;
        u32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string header;
    u32(header, w);
    u32(header, h);
    header += {char(bitDepth), char(colorType), 0, 0, 0};
    chunk("IHDR", header);
    uLongf size = compressBound(uLong(scanlines.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(scanlines.data()),
             uLong(scanlines.size()));
    packed.resize(size);
    chunk("IDAT", packed);
    chunk("IEND", "");
    return out;
}

// A 16-bit mono WAV of `frames` samples of a square wave.
inline std::string Wav(int frames, int rate = 22050) {
    std::string s;
    auto u32 = [&](uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); };
    s += "RIFF";
    u32(36 + uint32_t(frames) * 2);
    s += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    s += "data";
    u32(uint32_t(frames) * 2);
    for (int i = 0; i < frames; ++i) u16(uint16_t(int16_t((i / 20) % 2 ? 8000 : -8000)));
    return s;
}

class RecordFixture : public assettest::CacheFixture {
protected:
    static void SetUpTestSuite() { vg::RegisterWorldDataAssetTypes(); }

    // Caches a bundle of the given entries under `name`.
    void Bundle(const std::string& name, const std::vector<assettest::EntryText>& entries) {
        vg::AssetBundleCache::CacheAssetBundle(name, assettest::MakeBundle(name, entries));
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& bundle, const std::string& asset,
                            std::string* error = nullptr) {
        auto b = vg::AssetBundleCache::GetCachedAssetBundle(bundle);
        EXPECT_TRUE(b) << bundle;
        return b ? b->LoadAsset<T>(asset, error) : nullptr;
    }
};

}  // namespace worlddatatest
