#pragma once
// A model that keeps its own material values (glowing props): the block light does not dim it.

#include "world/models/Custom3DModel.h"

namespace vg {

class AdditiveCustom3DModel : public Custom3DModel {
public:
    void SetLightFactor(const Block&) override {}
};

}  // namespace vg
