/*
 * Fills a texture reference from its record; an absent, null or empty `_texture` is accepted and
 * leaves the pointer null.
 */
#include "assets/media/TextureReference.h"

#include "assets/media/ReferencedAsset.h"
#include "engine/render/Texture2D.h"

namespace vg {

void from_json(const nlohmann::json& j, TextureReference& reference) {
    reference._texture = LoadReferencedAsset<engine::Texture2D>(j, "_texture");
}

}  // namespace vg
