/*
 * Turns an NPC list into live entities. The overload taking an asset reference resolves the list
 * and hands it to the other overload, whose coroutine makes all the instances in one go, waits a
 * frame and then reports progress once, as 1. For each instance the order is placement, listener,
 * then Init, so the controller knows its home and whom to tell before Init starts its behaviour.
 */
#include "gameplay/npc/NPCFactory.h"

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "assets/ResourceAsset.h"
#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternions.h"
#include "gameplay/npc/LegacyNPCControler.h"
#include "gameplay/npc/NPCControler.h"
#include "gameplay/npc/NPCsData.h"

namespace vg {

namespace {

constexpr const char* kTag = "<color=cyan>[Voxel]</color> ";

template <class Controller>
void Place(Controller& controller, engine::Entity& npc, const NPCsData::Npc& entry) {
    // Without a position the entity is left where the template put it, and _yaw is ignored as
    // well.
    if (!entry._position) return;
    npc.GetTransform().SetPosition(*entry._position);
    npc.GetTransform().SetRotation(engine::QuaternionFromEuler({0, entry._yaw, 0}));
    // NpcControllerCore moves the NPC to _initialPosition in OnStart and again when it drops below
    // y = 0, so setting the transform alone would not last.
    controller._initialPosition = *entry._position;
}

}  // namespace

engine::Routine NPCFactory::Create(World& world, const ResourceAsset& npcsData, float, float,
                                   INPCListener* listener, std::function<void(float)> onProgress) {
    std::shared_ptr<NPCsData> data;
    try {
        data = npcsData.Asset<NPCsData>();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kTag) + "The NPC list could not be read: " + e.what());
    }
    // A failed read goes on with an empty list, so the caller still gets a routine that ends and
    // reports progress.
    return Create(world, data ? *data : NPCsData{}, listener, std::move(onProgress));
}

// The lambda captures nothing and takes what it needs as parameters, because a coroutine keeps its
// parameters but not the closure. The factory, world and listener are held as plain pointers and
// must stay valid while it runs.
engine::Routine NPCFactory::Create(World& world, const NPCsData& npcsData, INPCListener* listener,
                                   std::function<void(float)> onProgress) {
    // The routine keeps its own copy: the list may be released while it waits.
    return [](NPCFactory* self, World* world, std::vector<NPCsData::Npc> npcs, INPCListener* listener,
              std::function<void(float)> onProgress) -> engine::Routine {
        const auto start = std::chrono::steady_clock::now();
        engine::Log::Debug(std::string(kTag) + "Creating NPCs");
        auto& runtime = engine::Runtime::Get();
        for (const auto& entry : npcs) {
            if (!runtime.HasTemplate(entry._template)) {
                engine::Log::Warning(std::string(kTag) + "NPC template \"" + entry._template +
                                     "\" is not registered");
                continue;
            }
            engine::Entity* npc = runtime.Instantiate(entry._template, &self->GetEntity());
            if (!npc) continue;
            if (auto* current = npc->GetComponent<NPCControler>()) {
                Place(*current, *npc, entry);
                current->RegisterNpcListener(listener);
                current->Init(*world);
            } else if (auto* legacy = npc->GetComponent<LegacyNPCControler>()) {
                Place(*legacy, *npc, entry);
                legacy->RegisterNpcListener(listener);
                legacy->Init(*world);
            } else {
                engine::Log::Error(std::string(kTag) + "NPC template \"" + entry._template +
                                   "\" has no NPC controller");
            }
        }
        co_await engine::NextFrame{};
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        engine::Log::Debug(std::string(kTag) + "NPCs created in: " + std::to_string(ms.count()) + " ms");
        ActionExtensions::Fire(onProgress, 1.0f);
    }(this, &world, npcsData._npcs, listener, std::move(onProgress));
}

}  // namespace vg
