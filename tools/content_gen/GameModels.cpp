/*
 * Turns registered model templates into triangles using a private engine runtime. Construction
 * registers the templates, and Of then builds, reads and destroys one model per call. Characters
 * supplies template names that Of accepts.
 */
#include "tools/content_gen/GameModels.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterContent.h"
#include "gameplay/tools/ToolContent.h"

namespace content {

GameModels::GameModels() : _runtime(std::make_unique<engine::Runtime>()) {
    vg::CharacterContent::Register(*_runtime);
    vg::ToolContent::Register(*_runtime);
}

// Defined here because unique_ptr needs the complete Runtime type, which the header only
// forward-declares.
GameModels::~GameModels() = default;

ModelTriangles GameModels::Of(const std::string& templateName) {
    if (!_runtime->HasTemplate(templateName)) return {};
    engine::Entity* model = _runtime->Instantiate(templateName);
    if (!model) return {};
    ModelTriangles triangles = ModelPicture::Collect(*model);
    // Must follow Collect, which reads the live model.
    _runtime->DestroyImmediate(model);
    return triangles;
}

std::vector<std::pair<std::string, std::string>> GameModels::Characters() const {
    std::vector<std::pair<std::string, std::string>> characters;
    for (const auto& config : vg::CharacterCatalogue::GetAllCharacterConfigurations())
        if (config) characters.emplace_back(config->CharacterId(), config->ModelTemplate());
    return characters;
}

}  // namespace content
