#pragma once
// The character rose out of the water.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OnCharacterAscendMessage : IMessage {};

}  // namespace vg
