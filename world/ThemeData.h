/*
 * Holds shared pointers to a theme's block list and its four materials and hands them out through
 * const getters. The getters return references to the members, so copy the pointer to keep an
 * asset beyond the struct's life; one that was not assigned comes back null.
 */
#pragma once
// The block kinds and chunk materials of a world's theme.

#include <memory>

#include "engine/render/Material.h"
#include "world/BlockBaseList.h"

namespace vg {

struct ThemeData {
    std::shared_ptr<vg::BlockBaseList> blockBaseListAsset;
    std::shared_ptr<engine::Material> opaqueMaterialAsset;
    std::shared_ptr<engine::Material> transparentMaterialAsset;
    std::shared_ptr<engine::Material> cutoutMaterialAsset;
    std::shared_ptr<engine::Material> particlesMaterialAsset;

    const std::shared_ptr<vg::BlockBaseList>& GetBlockBaseList() const { return blockBaseListAsset; }
    const std::shared_ptr<engine::Material>& OpaqueMaterial() const { return opaqueMaterialAsset; }
    const std::shared_ptr<engine::Material>& TransparentMaterial() const { return transparentMaterialAsset; }
    const std::shared_ptr<engine::Material>& CutoutMaterial() const { return cutoutMaterialAsset; }
    const std::shared_ptr<engine::Material>& ParticleMaterial() const { return particlesMaterialAsset; }
};

}  // namespace vg
