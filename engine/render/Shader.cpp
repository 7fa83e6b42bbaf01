/*
 * Keeps one process-wide set of named shader values and keywords, which the setters write and the
 * getters look up by name. Every access goes through Current(), which builds the set on first use.
 * A getter reports an unset name as nullopt or a null texture, so callers can tell it from a
 * stored zero.
 */
#include "engine/render/Shader.h"

namespace engine {

Shader::Globals& Shader::Current() {
    static Globals globals;
    return globals;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    Current().floats[name] = value;
}
void Shader::SetGlobalColor(const std::string& name, const Vector4& value) {
    Current().colors[name] = value;
}
// Shares the colour table: setting a vector replaces a colour of the same name, and either getter
// reads it back.
void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    Current().colors[name] = value;
}
void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
    Current().textures[name] = std::move(texture);
}

std::optional<float> Shader::GetGlobalFloat(const std::string& name) {
    auto& f = Current().floats;
    auto it = f.find(name);
    if (it == f.end()) return std::nullopt;
    return it->second;
}
std::optional<Vector4> Shader::GetGlobalColor(const std::string& name) {
    auto& c = Current().colors;
    auto it = c.find(name);
    if (it == c.end()) return std::nullopt;
    return it->second;
}
std::optional<Vector4> Shader::GetGlobalVector(const std::string& name) {
    return GetGlobalColor(name);
}
std::shared_ptr<Texture2D> Shader::GetGlobalTexture(const std::string& name) {
    auto& t = Current().textures;
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

void Shader::EnableKeyword(const std::string& keyword) {
    Current().keywords.insert(keyword);
}
void Shader::DisableKeyword(const std::string& keyword) {
    Current().keywords.erase(keyword);
}
bool Shader::IsKeywordEnabled(const std::string& keyword) {
    return Current().keywords.count(keyword) > 0;
}

// Assigning a fresh set also lets go of the shared texture references held here.
void Shader::ClearGlobals() {
    Current() = Globals{};
}

}  // namespace engine
