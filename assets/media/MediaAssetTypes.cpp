/*
 * Supplies the readers that turn bundle content into media objects and registers them by type
 * name. Textures and clips are decoded from raw bytes and named after their file; materials, sound
 * lists and texture references are filled from JSON records. Records that point at other assets
 * resolve them while being read, so a broken reference makes the whole record fail. Readers report
 * trouble by throwing, and `RegisterMediaAssetTypes` has to run before the registry can know these
 * types.
 */
#include "assets/media/MediaAssetTypes.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/AssetTypeRegistry.h"
#include "assets/audio/AudioData.h"
#include "assets/media/JsonValues.h"
#include "assets/media/ReferencedAsset.h"
#include "assets/media/TextureReference.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/Texture2D.h"

namespace vg {

namespace {

// Reads one entry of a material's "textures" object. The slot is built locally and stored last, so
// an entry that throws adds nothing under its key.
void TextureSlotFromJson(const std::string& key, const nlohmann::json& j, engine::Material& material) {
    if (!j.is_object()) throw std::runtime_error("texture \"" + key + "\" must be an object");
    engine::TextureSlot slot;
    // Passing true makes the reference required: the call throws instead of returning null, which
    // is why the filter and wrap steps below can write through `slot.texture` without a check.
    slot.texture = LoadReferencedAsset<engine::Texture2D>(j, "texture", true);
    // An absent offset or scale keeps the default that `TextureSlot` gives it.
    if (auto it = j.find("offset"); it != j.end()) slot.offset = Vector2FromJson(*it);
    if (auto it = j.find("scale"); it != j.end()) slot.scale = Vector2FromJson(*it);
    // Sampling belongs to the image in the renderer; the material that uses it says how.
    if (auto it = j.find("filter"); it != j.end()) {
        const auto filter = it->get<std::string>();
        if (filter == "Point")
            slot.texture->filter = engine::FilterMode::Point;
        else if (filter == "Bilinear")
            slot.texture->filter = engine::FilterMode::Bilinear;
        else
            throw std::runtime_error("texture \"" + key + "\": unknown filter \"" + filter + "\"");
    }
    // As with the filter, an absent member leaves the texture's present wrap mode alone, and an
    // unknown word is refused rather than replaced by a default.
    if (auto it = j.find("wrap"); it != j.end()) {
        const auto wrap = it->get<std::string>();
        if (wrap == "Repeat")
            slot.texture->wrap = engine::WrapMode::Repeat;
        else if (wrap == "Clamp")
            slot.texture->wrap = engine::WrapMode::Clamp;
        else
            throw std::runtime_error("texture \"" + key + "\": unknown wrap \"" + wrap + "\"");
    }
    material.textures[key] = std::move(slot);
}

}  // namespace

// Only "/" separates folders, and only the last extension is cut: "ui/icons/Play.png" gives "Play"
// and "a.b.png" gives "a.b". A name whose only dot comes first, such as ".hidden", is kept whole,
// since cutting there would leave an empty name.
std::string StemOf(const std::string& path) {
    auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::shared_ptr<engine::Texture2D> DecodePngTexture(const std::string& path,
                                                    std::span<const std::uint8_t> bytes) {
    std::string error;
    auto texture = engine::PngDecoder::Decode(bytes, error);
    if (!texture) throw std::runtime_error(error);
    texture->name = StemOf(path);
    return texture;
}

std::shared_ptr<engine::AudioClip> DecodeAudioClip(const std::string& path,
                                                   std::span<const std::uint8_t> bytes) {
    // The span only views the caller's bytes; `FromBytes` is handed a vector, so they are copied
    // into one first.
    std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    // Sources find their clip by name, so the clip takes its file's name.
    std::string error;
    auto clip = engine::AudioClip::FromBytes(StemOf(path), copy, &error);
    if (!clip) throw std::runtime_error("not a readable WAV or OGG clip: " + error);
    return clip;
}

// Fills the material field by field, so a throw midway leaves it partly filled and the caller
// should then discard it. Only "shader" is required; the name falls back to an empty string and
// the other groups may be absent.
void MaterialFromJson(const nlohmann::json& j, engine::Material& material) {
    material.name = j.value("name", std::string());
    material.shader = j.at("shader").get<std::string>();
    if (material.shader.empty()) throw std::runtime_error("\"shader\" is empty");
    // The bounds are exactly those of a 32-bit integer, so the cast to `int` cannot change the
    // value.
    material.renderQueue = int(IntegerMember(j, "renderQueue", INT32_MIN, INT32_MAX, engine::kQueueOpaque));
    if (auto it = j.find("colors"); it != j.end())
        for (const auto& [key, value] : it->items()) material.colors[key] = ColorFromJson(value);
    if (auto it = j.find("floats"); it != j.end())
        for (const auto& [key, value] : it->items()) {
            // Checked by hand so that the error names the offending key, which the library's own
            // conversion error would not do in this form.
            if (!value.is_number()) throw std::runtime_error("float \"" + key + "\" is not a number");
            material.floats[key] = value.get<float>();
        }
    if (auto it = j.find("textures"); it != j.end())
        for (const auto& [key, value] : it->items()) TextureSlotFromJson(key, value, material);
    if (auto it = j.find("keywords"); it != j.end())
        for (const auto& keyword : *it) material.keywords.insert(keyword.get<std::string>());
}

// Appends the record's sounds to the list in file order. "Sounds" must be present and an array,
// though it may be empty.
void AudioDataListFromJson(const nlohmann::json& j, AudioDataList& list) {
    const auto& sounds = j.at("Sounds");
    if (!sounds.is_array()) throw std::runtime_error("\"Sounds\" must be an array");
    for (size_t i = 0; i < sounds.size(); ++i) {
        const auto& s = sounds[i];
        AudioData data;
        // Any failure inside an entry is rethrown with its index, so a third entry without a clip
        // reads: Sounds[2]: "Audio" is missing. That one entry ends the reading of the whole list.
        try {
            data.Id = s.at("Id").get<std::string>();
            data.Audio = LoadReferencedAsset<engine::AudioClip>(s, "Audio", true);
            data.Volume = s.value("Volume", 1.0f);
        } catch (const std::exception& e) {
            throw std::runtime_error("Sounds[" + std::to_string(i) + "]: " + e.what());
        }
        list.Sounds.push_back(std::move(data));
    }
}

// The strings are the names under which the registry finds a reader. Binary kinds get a decoder
// taking path and bytes; the others get a function that fills an object from JSON.
void RegisterMediaAssetTypes() {
    AssetTypeRegistry::RegisterBinaryFactory<engine::Texture2D>("Texture2D", AssetKind::Texture,
                                                                DecodePngTexture);
    AssetTypeRegistry::RegisterBinaryFactory<engine::AudioClip>("AudioClip", AssetKind::AudioClip,
                                                                DecodeAudioClip);
    AssetTypeRegistry::Register<engine::Material>("Material", MaterialFromJson);
    AssetTypeRegistry::Register<AudioDataList>("AudioDataList", AudioDataListFromJson);
    // `from_json` for this type is declared only as a friend inside the class, so it is found
    // through its argument; the lambda makes that call.
    AssetTypeRegistry::Register<TextureReference>(
        "TextureReference", [](const nlohmann::json& j, TextureReference& r) { from_json(j, r); });
}

}  // namespace vg
