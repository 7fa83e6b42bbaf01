#pragma once
// A door: stays as it is when taken from the pool again.

#include "world/models/Custom3DModel.h"

namespace vg {

class DoorModel : public Custom3DModel {
public:
    void OnEnable() override {}
};

}  // namespace vg
