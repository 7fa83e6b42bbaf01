#pragma once
// Scene host of the world's long-lived routines and of the water-flood queue (5 at once).

#include <memory>

#include "engine/core/Component.h"
#include "ui/pooling/RoutineQueue.h"

namespace vg {

class RoutineQueueManager : public engine::Component {
public:
    static constexpr uint32_t kWaterFloodMaxActive = 5;

    RoutineQueueManager();

    // The last created manager; null once it is destroyed.
    static RoutineQueueManager* Instance();

    RoutineQueue& WaterFlood() { return *_waterFlood; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<RoutineQueue> _waterFlood;
};

}  // namespace vg
