#pragma once
// Registers the media kinds of bundles: PNG textures (engine::Texture2D, bottom row first),
// WAV/OGG clips (engine::AudioClip), materials and interface sound lists as JSON records:
//
//   {"$type": "Material", "name": "...", "shader": "Chunk/Opaque", "renderQueue": 2000,
//    "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Cutoff": 0.5}, "keywords": ["FOG_ON"],
//    "textures": {"_MainTex": {"texture": {"$ref": "bundle/Atlas.png"}, "filter": "Point",
//                              "wrap": "Clamp", "offset": [0, 0], "scale": [1, 1]}}}
//   {"$type": "AudioDataList", "Sounds": [{"Id": "Click", "Audio": {"$ref": "b/Click.wav"}, "Volume": 1}]}

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class AudioClip;
class Material;
class Texture2D;
}  // namespace engine

namespace vg {

struct AudioDataList;

void RegisterMediaAssetTypes();

// Decoders, also used by tools and tests; each throws with the reason. The object is named
// after the file (path without folder and extension).
std::string StemOf(const std::string& path);
std::shared_ptr<engine::Texture2D> DecodePngTexture(const std::string& path,
                                                    std::span<const std::uint8_t> bytes);
std::shared_ptr<engine::AudioClip> DecodeAudioClip(const std::string& path,
                                                   std::span<const std::uint8_t> bytes);
void MaterialFromJson(const nlohmann::json& j, engine::Material& material);
void AudioDataListFromJson(const nlohmann::json& j, AudioDataList& list);

}  // namespace vg
