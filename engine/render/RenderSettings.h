#pragma once
// Scene-wide render settings: the engine fog. Shaders with the "FOG_ON" keyword also fog
// linearly from the globals "_fogNearClipPlane" over "_fogDeltaClipPlane", in fogColor.

#include "engine/math/Math.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Vector4 fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Vector4 ambientLight{1, 1, 1, 1};

    static RenderSettings& Current();
    static void Reset() { Current() = RenderSettings{}; }
};

}  // namespace engine
