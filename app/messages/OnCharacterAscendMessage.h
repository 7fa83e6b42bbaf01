#pragma once
// The character rose out of the water.

#include "app/bus/IMessage.h"

namespace vg {

struct OnCharacterAscendMessage : IMessage {};

}  // namespace vg
