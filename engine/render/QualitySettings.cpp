/*
 * Snaps a requested sample count: 6 becomes 4, 1 becomes 0.
 */
#include "engine/render/QualitySettings.h"

namespace engine {

void QualitySettings::SetAntiAliasing(int samples) {
    _antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

}  // namespace engine
