#pragma once
// What the world's screen effects read from the world controller.

#include "engine/math/Math.h"

namespace vg {

class IWorldViewSource {
public:
    virtual ~IWorldViewSource() = default;
    virtual bool FinishedWorldLoad() const = 0;
    virtual engine::Vector4 GetUnderwaterColor() const = 0;
};

}  // namespace vg
