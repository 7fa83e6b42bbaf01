/*
 * Turns a list of template names into instances placed under the factory's entity. The Create
 * overload that takes a world just forwards to the other, which runs one coroutine.
 */
#include "world/data/WorldObjectsFactory.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "world/data/WorldObjectData.h"

namespace vg {

engine::Routine WorldObjectsFactory::Create(World&, const WorldObjectData& worldObjects) {
    return Create(worldObjects);
}

// The lambda takes the factory and the names as parameters, not captures: parameters live in the
// coroutine's frame, while captures would die with the temporary lambda.
engine::Routine WorldObjectsFactory::Create(const WorldObjectData& worldObjects) {
    // The routine keeps its own copy: the record may be released while it waits.
    return [](WorldObjectsFactory* self, std::vector<std::string> names) -> engine::Routine {
        engine::Log::Debug("<color=cyan>[Voxel]</color> Creating World Objects");
        auto& runtime = engine::Runtime::Get();
        for (const auto& name : names) {
            if (name.empty()) continue;
            if (!runtime.HasTemplate(name)) {
                engine::Log::Warning("World object template \"" + name + "\" is not registered");
                continue;
            }
            runtime.Instantiate(name, &self->GetEntity());
        }
        co_await engine::NextFrame{};
    }(this, worldObjects.WorldObjects());
}

}  // namespace vg
