#include "ui/pooling/RoutineQueueManager.h"

#include "engine/core/Object.h"

namespace vg {
namespace {
engine::Ref<RoutineQueueManager>& InstanceRef() {
    static engine::Ref<RoutineQueueManager> instance;
    return instance;
}
}  // namespace

RoutineQueueManager::RoutineQueueManager()
    // Flood routines run on this component, so they stop when its object goes away.
    : _waterFlood(std::make_unique<RoutineQueue>(
          kWaterFloodMaxActive, [this](engine::Routine r) { return StartRoutine(std::move(r)); })) {}

RoutineQueueManager* RoutineQueueManager::Instance() {
    return InstanceRef().Get();
}

void RoutineQueueManager::OnCreate() {
    InstanceRef() = this;
}

void RoutineQueueManager::OnDestroy() {
    if (InstanceRef().Get() == this) InstanceRef().Reset();
}

}  // namespace vg
