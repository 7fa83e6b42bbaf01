#pragma once
// The world controller began loading a world.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct StartedWorldLoadMessage : IMessage {};

}  // namespace vg
