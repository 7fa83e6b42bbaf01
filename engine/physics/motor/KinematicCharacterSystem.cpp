#include "engine/physics/motor/KinematicCharacterSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"

namespace engine {
namespace {

constexpr const char* kFixedSystemName = "engine.character_motors";
constexpr const char* kFrameSystemName = "engine.character_motors.frame";
constexpr int kMaxFixedStepsPerFrame = 8;  // as the runtime's frame loop

struct Installed {
    const Runtime* runtime;
    std::weak_ptr<KinematicCharacterSystem> system;
};

std::vector<Installed>& Registry() {
    static std::vector<Installed> registry;
    return registry;
}

}  // namespace

std::shared_ptr<KinematicCharacterSystem> KinematicCharacterSystem::InstallShared(Runtime& runtime) {
    auto& registry = Registry();
    for (auto& i : registry)
        if (i.runtime == &runtime)
            if (auto s = i.system.lock()) return s;
    std::erase_if(registry, [&](const Installed& i) { return i.runtime == &runtime || i.system.expired(); });
    auto system = std::make_shared<KinematicCharacterSystem>();
    runtime.AddSystem(FramePhase::Input, kFrameSystemName, [system] { system->BeginFrame(); });
    runtime.AddSystem(FramePhase::FixedStep, kFixedSystemName,
                      [system] { system->FixedStep(Time::FixedDeltaTime()); });
    registry.push_back({&runtime, system});
    return system;
}

KinematicCharacterSystem& KinematicCharacterSystem::Install(Runtime& runtime) {
    return *InstallShared(runtime);
}

KinematicCharacterSystem* KinematicCharacterSystem::Get() {
    Runtime* runtime = Runtime::Current();
    if (!runtime) return nullptr;
    for (auto& i : Registry())
        if (i.runtime == runtime)
            if (auto s = i.system.lock()) return s.get();
    return nullptr;
}

void KinematicCharacterSystem::Register(KinematicCharacterMotor& motor) {
    if (std::find(_motors.begin(), _motors.end(), &motor) == _motors.end()) _motors.push_back(&motor);
}

void KinematicCharacterSystem::Unregister(KinematicCharacterMotor& motor) {
    std::erase(_motors, &motor);
}

void KinematicCharacterSystem::BeginFrame() {
    // The runtime runs as many fixed steps as its accumulator holds; predicting the same count
    // tells where drawing stands after them.
    const float fixed = Time::FixedDeltaTime();
    _accumulator += Time::DeltaTime();
    int steps = 0;
    while (_accumulator >= fixed && steps < kMaxFixedStepsPerFrame) {
        _accumulator -= fixed;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) _accumulator = 0;
    _predictedSteps = steps;
    _stepsThisFrame = 0;
    _alpha = std::clamp(float(_accumulator / fixed), 0.0f, 1.0f);
    if (steps == 0) Draw();
}

void KinematicCharacterSystem::FixedStep(float deltaTime) {
    // Installed part-way into the runtime's accumulation, the prediction can come up a step
    // short once; the runtime has just stepped, so drawing starts again from the step's start.
    if (++_stepsThisFrame > _predictedSteps) {
        _accumulator = 0;
        _alpha = 0;
    }
    // A callback may disable or destroy motors: walk a copy and skip those gone since.
    auto motors = _motors;
    for (KinematicCharacterMotor* m : motors)
        if (std::find(_motors.begin(), _motors.end(), m) != _motors.end()) m->Simulate(deltaTime);
    Draw();
}

void KinematicCharacterSystem::Draw() {
    for (KinematicCharacterMotor* m : _motors) m->ApplyInterpolation(m->Interpolate ? _alpha : 1.0f);
}

}  // namespace engine
