#pragma once
// Render-agnostic material data: a shader name with named colours, floats, textures,
// keywords and a render queue. Renderers share a material unless they take an instance.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/Math.h"

namespace engine {

class RenderTexture;
class Texture2D;

// Render queues: the pass a material draws in.
enum RenderQueue : int {
    kQueueOpaque = 2000,
    kQueueCutout = 2450,
    kQueueTransparent = 3000,
    kQueueOverlay = 4000
};

struct TextureSlot {
    std::shared_ptr<Texture2D> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
};

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string name;
    std::string shader;
    int renderQueue = kQueueOpaque;

    std::map<std::string, Vector4> colors;  // linear RGBA, 0..1
    std::map<std::string, float> floats;
    std::map<std::string, TextureSlot> textures;
    std::set<std::string> keywords;
    // Off-screen images bound by image effects (post-processing shaders read them by name).
    std::map<std::string, std::shared_ptr<RenderTexture>> renderTextures;

    void SetColor(const std::string& key, const Vector4& c) { colors[key] = c; }
    Vector4 GetColor(const std::string& key, Vector4 fallback = Vector4(1)) const {
        auto it = colors.find(key);
        return it == colors.end() ? fallback : it->second;
    }
    bool HasColor(const std::string& key) const { return colors.count(key) > 0; }
    void SetFloat(const std::string& key, float v) { floats[key] = v; }
    float GetFloat(const std::string& key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& key) const { return floats.count(key) > 0; }
    void SetTexture(const std::string& key, std::shared_ptr<Texture2D> t) {
        textures[key].texture = std::move(t);
    }
    std::shared_ptr<Texture2D> GetTexture(const std::string& key) const {
        auto it = textures.find(key);
        return it == textures.end() ? nullptr : it->second.texture;
    }
    void EnableKeyword(const std::string& k) { keywords.insert(k); }
    void DisableKeyword(const std::string& k) { keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) > 0; }
};

}  // namespace engine
