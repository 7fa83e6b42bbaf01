/*
 * Applies a device level once at creation, then watches the frame rate and shortens the view when
 * it stays too low. Both can call ClipFarDistance, which keeps the far clip, the fog and the
 * switched-off objects in step. The level and the shader detail are static and shared by all
 * instances, while the timers and the far clip belong to one. OnStart loads the timers that
 * OnFrame counts down.
 */
#include "world/effects/PerformanceManager.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "world/WorldHooks.h"
#include "world/data/WorldData.h"
#include "world/effects/BloomPostFX.h"
#include "world/effects/ChangeCameraCulling.h"

namespace vg {

namespace {
// Depth of the fog band in front of the far clip: a far clip of 50 puts the fog's near plane at
// 42.5.
constexpr float kFogBand = 7.5f;

// A value the device does not report (-1) never counts against it.
bool Below(int value, int limit) {
    return value >= 0 && value < limit;
}
bool AtMost(int value, int limit) {
    return value >= 0 && value <= limit;
}
}  // namespace

DevicePerformance PerformanceManager::GetDevicePerformanceLevel() {
    if (!_firstRun) return _devicePerformance;
    _firstRun = false;
    _devicePerformance = DevicePerformance::High;
    _isLowEndDevice = false;
    using engine::DeviceInfo;
    // One weak figure is enough. The memory limits are inclusive and the others are not: exactly
    // 1024 MB is low-end, exactly 4 processors is not.
    if (DeviceInfo::IsMobilePlatform() &&
        (Below(DeviceInfo::GraphicsShaderLevel(), 36) || Below(DeviceInfo::ProcessorCount(), 4) ||
         AtMost(DeviceInfo::SystemMemoryMB(), 1024) || AtMost(DeviceInfo::GraphicsMemoryMB(), 256) ||
         Below(DeviceInfo::ProcessorFrequencyMHz(), 1500))) {
        _devicePerformance = DevicePerformance::Lowest;
        _isLowEndDevice = true;
    }
    return _devicePerformance;
}

bool PerformanceManager::IsLowEndDevice() {
    GetDevicePerformanceLevel();
    return _isLowEndDevice;
}

void PerformanceManager::ResetDevicePerformance() {
    _firstRun = true;
    _isLowEndDevice = false;
    _devicePerformance = DevicePerformance::Low;
    _shaderMaximumLOD = 250;
}

void PerformanceManager::SetDevicePerformance(DevicePerformance level) {
    // Keeps the next query from replacing this level with the detected one. OnCreate reads the
    // level once, so a later call does not change the clip or shader detail already chosen.
    _firstRun = false;
    _devicePerformance = level;
    _isLowEndDevice = level == DevicePerformance::Lowest;
}

float PerformanceManager::CameraFar() const {
    const engine::Camera* camera = _camera.Get();
    return camera ? camera->farClipPlane : _farClipPlane;
}

void PerformanceManager::OnCreate() {
    // The mesher asks whether to drop sprite quads.
    WorldHooks::Get().isLowEndDevice = [] { return IsLowEndDevice(); };
    // Comes before the switch: the two lowest levels turn fog on through ClipFarDistance, and this
    // call would turn it off again.
    DefaultFogSettings();
    ChangeCameraCulling* culling = _cameraCulling.Get();
    auto cullingOn = [culling](bool on) {
        if (culling) culling->SetEnabled(on);
    };
    // Detection gives only Lowest or High; Low and Medium come from SetDevicePerformance.
    switch (GetDevicePerformanceLevel()) {
        case DevicePerformance::Lowest:
            cullingOn(false);
            _shaderMaximumLOD = 125;
            ClipFarDistance(_minFarClipValue);
            break;
        case DevicePerformance::Low:
            cullingOn(false);
            _shaderMaximumLOD = 155;
            ClipFarDistance(_mediumFarClipValue);
            break;
        case DevicePerformance::Medium:
            cullingOn(false);
            _shaderMaximumLOD = 250;
            break;
        case DevicePerformance::High:
            cullingOn(true);
            _shaderMaximumLOD = 250;
            break;
    }
}

void PerformanceManager::OnStart() {
    _timeleft = _updateInterval;
    _intervalTimeLeft = _targetFPSIntervalThreshold;
    _farClipPlane = CameraFar();
}

void PerformanceManager::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // A paused or zero-length frame says nothing about the frame rate.
    if (dt <= 0) return;
    _timeleft -= dt;
    // Sums the rate of each frame, so _accum / _frames is the average over the interval. Frames of
    // 0.0625 s add 16 each at normal time scale; two of them end a 0.1 s interval with an average
    // of 16, below a target of 20.
    _accum += engine::Time::TimeScale() / dt;
    ++_frames;
    if (_timeleft > 0) return;
    if (_accum / float(_frames) < float(_targetFPS)) {
        // The time this measurement actually covered.
        _intervalTimeLeft -= _updateInterval - _timeleft;
        if (_intervalTimeLeft <= 0) ClipFarDistance(-1);
    } else {
        // One good measurement refills the wait, so only an unbroken slow spell of
        // _targetFPSIntervalThreshold seconds cuts the distance.
        _intervalTimeLeft = _targetFPSIntervalThreshold;
    }
    _accum = 0;
    _frames = 0;
    _timeleft = _updateInterval;
}

void PerformanceManager::ClipFarDistance(float value) {
    DisableObjects();
    // Repeated halving stops at the minimum: with a minimum of 50, a far clip of 150 becomes 75,
    // then 50 rather than 37.5.
    const float far = value >= 0 ? value : std::max(CameraFar() * 0.5f, _minFarClipValue);
    _farClipPlane = far;
    if (engine::Camera* camera = _camera.Get()) camera->farClipPlane = far;
    _intervalTimeLeft = _targetFPSIntervalThreshold;
    // Comes after _farClipPlane is set, because the fog planes are taken from it.
    EnableFog();
}

void PerformanceManager::DisableObjects() {
    if (_isObjectsDisabled) return;
    _isObjectsDisabled = true;
    for (auto& object : _disableObjects)
        if (engine::Entity* e = object.Get()) e->SetActive(false);
}

void PerformanceManager::SetupBloom(const BloomData& bloomData) {
    BloomPostFX* bloom = _bloom.Get();
    if (!bloom) return;
    if (GetDevicePerformanceLevel() != DevicePerformance::High) {
        bloom->SetEnabled(false);
        return;
    }
    bloom->SetEnabled(bloomData.Enabled());
    bloom->Setup(bloomData.Bloom(), bloomData.Blur(), bloomData.Fade());
}

void PerformanceManager::SetFogColor(const engine::Vector4& color) {
    FogColor = color;
    engine::RenderSettings::Current().fogColor = color;
}

void PerformanceManager::DefaultFogSettings() {
    engine::Shader::DisableKeyword("FOG_ON");
    auto& settings = engine::RenderSettings::Current();
    settings.fog = false;
    settings.fogColor = FogColor;
    SetFogPlanes(CameraFar());
}

void PerformanceManager::EnableFog() {
    engine::Shader::EnableKeyword("FOG_ON");
    auto& settings = engine::RenderSettings::Current();
    settings.fog = true;
    settings.fogColor = FogColor;
    SetFogPlanes(_farClipPlane);
}

void PerformanceManager::SetFogPlanes(float far) {
    engine::Shader::SetGlobalFloat("_fogNearClipPlane", far - kFogBand);
    engine::Shader::SetGlobalFloat("_fogDeltaClipPlane", kFogBand);
}

void PerformanceManager::OnDestroy() {
    // The shader keyword and the render settings are global and would otherwise outlast this
    // component.
    DefaultFogSettings();
}

}  // namespace vg
