#pragma once
// Shader names the backend knows, and the global shader values and keywords every material
// sees (a material's own value of the same name wins). Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/math/Math.h"

namespace engine {

class Texture2D;

// Built-in shaders, chosen by a material's shader name (an unknown name draws as Unlit/Color).
//
// Values they read, from the material or else the global of the same name:
//   every world shader: "_MainTex" (offset and scale apply), "_Color", "_UseCurvature" (0 keeps
//     the material flat), "_Cull" (0 off, 1 front, 2 back: the default for meshes);
//     globals "_Curvature"; keyword "FOG_ON" with globals "_fogNearClipPlane" and
//     "_fogDeltaClipPlane" (linear fog over that band); RenderSettings fog and fog colour.
//   cutout queue (2450..2999): "_Cutoff" (alpha test, default 0.5).
//   Chunk/*: vertex colour RGB is the light; "_BorderWidth" (0: no border) and
//     "_BorderStrength" darken where the border channel (uv2) comes within the width of an edge.
//   Chunk/Water: "_WaterColor" tints and sets the alpha.
//   Model/*: "_AmbientLight" (0..1) and "_MainColor".
//   Sky/Gradient: "_TopColor", "_HorizonColor", "_BottomColor", "_Exponent".
//   PostFX/Bloom (image effects only, three passes): "_FadeAmount" (pass 0 keeps what lies above
//     1 - fade), "_BlurAmount" (pass 1 spreads its taps that many source texels), "_BloomAmount"
//     and the image "_BloomTex" (pass 2 adds the glow times the amount to the source).
namespace shaders {
// Chunk faces: vertex colour is the light, "_MainTex" the atlas, uv2 the border channel.
inline constexpr const char* kChunkOpaque = "Chunk/Opaque";
inline constexpr const char* kChunkCutout = "Chunk/Cutout";
inline constexpr const char* kChunkWater = "Chunk/Water";
// Block and character models: "_MainTex" x "_Color" x "_AmbientLight".
inline constexpr const char* kModelLit = "Model/Lit";
// "_Color" x vertex colour x optional "_MainTex"; no light.
inline constexpr const char* kUnlitColor = "Unlit/Color";
inline constexpr const char* kUnlitTexture = "Unlit/Texture";
// Vertical gradient "_TopColor", "_HorizonColor", "_BottomColor", always behind everything.
inline constexpr const char* kSkyGradient = "Sky/Gradient";
inline constexpr const char* kParticlesAlpha = "Particles/Alpha";
inline constexpr const char* kParticlesAdditive = "Particles/Additive";
// Image effects: the glow of bright parts, and a plain copy (any other shader name blits as one).
inline constexpr const char* kBloom = "PostFX/Bloom";
inline constexpr const char* kPostCopy = "PostFX/Copy";
}  // namespace shaders

class Shader {
public:
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalColor(const std::string& name, const Vector4& value);
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
    static std::optional<float> GetGlobalFloat(const std::string& name);
    static std::optional<Vector4> GetGlobalColor(const std::string& name);
    static std::optional<Vector4> GetGlobalVector(const std::string& name);
    static std::shared_ptr<Texture2D> GetGlobalTexture(const std::string& name);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);

    // Drops every global value and keyword (tests, world unload).
    static void ClearGlobals();

private:
    struct Globals {
        std::map<std::string, float> floats;
        std::map<std::string, Vector4> colors;  // colours and vectors share one table
        std::map<std::string, std::shared_ptr<Texture2D>> textures;
        std::set<std::string> keywords;
    };
    static Globals& Current();
};

}  // namespace engine
