#pragma once
// Shrinks a UI element on screens taller than 3 inches so it keeps about the same physical size.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace vg {

class ScreenSizeUiScaler : public engine::Component {
public:
    engine::Ref<engine::Entity> _transformToScale;

    void OnStart() override;

    // The screen height in inches, measured once per run; 0 while the density is unknown.
    static float ScreenDimension();
    static void ResetCache() { _screenDimension = 0; }

private:
    static inline float _screenDimension = 0;
};

}  // namespace vg
