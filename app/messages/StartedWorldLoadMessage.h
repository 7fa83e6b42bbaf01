#pragma once
// The world controller began loading a world.

#include "app/bus/IMessage.h"

namespace vg {

struct StartedWorldLoadMessage : IMessage {};

}  // namespace vg
