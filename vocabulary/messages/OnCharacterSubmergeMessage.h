#pragma once
// The character went under water.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OnCharacterSubmergeMessage : IMessage {};

}  // namespace vg
