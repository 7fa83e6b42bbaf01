/*
 * Ties a pooled 3D model to one block cell: it records the cell, lights the model's materials from
 * the cells around it and lets a block position be turned back into its model. Setup stores
 * position and type, then hands over to SetLightFactor, which gathers the materials on first use.
 * Enabling calls Reset, so subclasses return to their default state each time unless they override
 * OnEnable.
 */
#include "world/models/Custom3DModel.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "world/Block.h"
#include "world/BlockBase.h"
#include "world/World.h"

namespace vg {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
}

void Custom3DModel::Setup(const Block& block) {
    X = uint16_t(block.X());
    Y = uint16_t(block.Y());
    Z = uint16_t(block.Z());
    Type = block.Type();
    // This call is virtual, so a subclass with its own lighting rule also changes what Setup does.
    SetLightFactor(block);
}

void Custom3DModel::CollectMaterials() {
    if (_materialsCollected) return;
    // Set before the search, so a model without materials is not searched again; renderers added
    // later are not picked up.
    _materialsCollected = true;
    engine::Entity* model = _model.Get() ? _model.Get() : &GetEntity();
    for (auto* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true))
        for (size_t i = 0; i < renderer->sharedMaterials.size(); ++i)
            // Each model is lit by its own cells: never write into a material other models share.
            if (auto material = renderer->InstanceMaterial(i)) _materials.push_back(std::move(material));
}

void Custom3DModel::SetLightFactor(const Block& block) {
    CollectMaterials();
    World* world = World::Instance();
    // Without a world the light factor keeps its earlier value, though the materials have been
    // collected by now.
    if (!world) return;
    const engine::Bounds& bounds = block.GetBlockData().Bounds();
    const engine::Vector3 min = bounds.Min(), max = bounds.Max();
    // One cell is read just outside each of the six faces. With max.y = 0.5 the upper one is y + 0
    // + 1; with max.y = 1.5 it is y + 1 + 1, above a taller model.
    const int x = block.X(), y = block.Y(), z = block.Z();
    // Truncation towards zero, as the bounds sit around the block's own cell.
    const uint8_t lights[6] = {
        world->Get(x, y + int(max.y) + 1, z).Light(), world->Get(x, y + int(min.y) - 1, z).Light(),
        world->Get(x + int(max.x) + 1, y, z).Light(), world->Get(x + int(min.x) - 1, y, z).Light(),
        world->Get(x, y, z + int(max.z) + 1).Light(), world->Get(x, y, z + int(min.z) - 1).Light(),
    };
    // The brightest neighbour wins, so one open side is enough to light the model. Lights of 0, 51
    // and 102 give 102 / 255 = 0.4.
    _lightFactor = float(*std::max_element(lights, lights + 6)) / 255.0f;
    for (auto& material : _materials) material->SetFloat("_AmbientLight", _lightFactor);
}

Custom3DModel* Custom3DModel::At(int x, int y, int z) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    // Scans the models on every call, so the cost grows with their number. Disabled models are
    // passed over because they still hold the position of their last block.
    for (auto* model : runtime->FindObjectsOfType<Custom3DModel>())
        if (model->X == x && model->Y == y && model->Z == z && model->IsActiveAndEnabled()) return model;
    return nullptr;
}

void Custom3DModel::OnEnable() {
    // A model taken from the pool starts in its default state.
    Reset();
}

void Custom3DModel::OnStart() {
    engine::Entity& entity = GetEntity();
    std::string name = entity.GetName();
    // Removes the first suffix only: "Lamp(Clone)" becomes "Lamp".
    if (size_t at = name.find(kCloneSuffix); at != std::string::npos) {
        name.erase(at, kCloneSuffix.size());
        entity.SetName(name);
    }
    // Block picking recognises models by this tag.
    entity.tag = _tag;
    if (auto* model = _model.Get()) model->tag = _tag;
}

}  // namespace vg
