#pragma once
// Fits the world's detail to the device and to the frame rate it reaches: far clip, fog,
// shader detail, bloom, the wider culling view and the objects switched off on slow devices.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Entity;
}  // namespace engine

namespace vg {

class BloomPostFX;
class ChangeCameraCulling;
struct BloomData;

enum class DevicePerformance { Lowest = 0, Low = 1, Medium = 2, High = 3 };

class PerformanceManager : public engine::Component {
public:
    // Configured.
    int _targetFPS = 20;
    float _targetFPSIntervalThreshold = 2;
    float _updateInterval = 0.1f;
    float _minFarClipValue = 50;
    float _mediumFarClipValue = 70;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<ChangeCameraCulling> _cameraCulling;
    std::vector<engine::Ref<engine::Entity>> _disableObjects;
    engine::Ref<BloomPostFX> _bloom;

    // Set by the world controller (through SetFogColor once the manager exists).
    engine::Vector4 FogColor{0.5f, 0.5f, 0.5f, 1};
    // Also recolours fog already on: a slow device switches it on before the world's colour arrives.
    void SetFogColor(const engine::Vector4& color);

    // Computed once from the device (phones only; the desktop is always High).
    static DevicePerformance GetDevicePerformanceLevel();
    static bool IsLowEndDevice();
    // Forgets the computed level (tests, a changed device override).
    static void ResetDevicePerformance();
    // Fixes the level without asking the device (tests, a settings screen).
    static void SetDevicePerformance(DevicePerformance level);
    // The shaders' maximum level of detail chosen for the level (125, 155 or 250).
    static int ShaderMaximumLOD() { return _shaderMaximumLOD; }

    void SetupBloom(const BloomData& bloomData);
    // value >= 0 sets the far clip; below 0 halves it (never under _minFarClipValue).
    void ClipFarDistance(float value);
    float FarClipPlane() const { return _farClipPlane; }
    bool ObjectsDisabled() const { return _isObjectsDisabled; }
    float IntervalTimeLeft() const { return _intervalTimeLeft; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void DefaultFogSettings();
    void EnableFog();
    void DisableObjects();
    static void SetFogPlanes(float far);
    float CameraFar() const;

    bool _isObjectsDisabled = false;
    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
    float _intervalTimeLeft = 0;
    float _farClipPlane = 0;

    static inline bool _firstRun = true;
    static inline bool _isLowEndDevice = false;
    static inline DevicePerformance _devicePerformance = DevicePerformance::Low;
    static inline int _shaderMaximumLOD = 250;
};

}  // namespace vg
