#pragma once
// Runs every enabled character motor of a runtime once per fixed step, in the order they were
// enabled, and draws each between its last two simulated poses in every frame. It is the
// runtime's fixed-step system "engine.character_motors" (and the input-phase system
// "engine.character_motors.frame" that works out where the frame stands between fixed steps).
// Motors install it when they are enabled.

#include <memory>
#include <vector>

namespace engine {

class KinematicCharacterMotor;
class Runtime;

class KinematicCharacterSystem {
public:
    static KinematicCharacterSystem& Install(Runtime& runtime);
    static std::shared_ptr<KinematicCharacterSystem> InstallShared(Runtime& runtime);
    // The system of the current runtime, or null.
    static KinematicCharacterSystem* Get();

    void Register(KinematicCharacterMotor& motor);
    void Unregister(KinematicCharacterMotor& motor);
    const std::vector<KinematicCharacterMotor*>& Motors() const { return _motors; }

    // One fixed update of every motor, then their drawn poses for the frame.
    void FixedStep(float deltaTime);
    // Where the frame stands between the last fixed step and the next one (0..1).
    float InterpolationFactor() const { return _alpha; }

private:
    void BeginFrame();
    void Draw();

    std::vector<KinematicCharacterMotor*> _motors;
    double _accumulator = 0;  // mirrors the runtime's fixed-step accumulator
    float _alpha = 1;
    int _predictedSteps = 0;
    int _stepsThisFrame = 0;
};

}  // namespace engine
