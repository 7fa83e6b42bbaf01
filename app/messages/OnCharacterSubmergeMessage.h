#pragma once
// The character went under water.

#include "app/bus/IMessage.h"

namespace vg {

struct OnCharacterSubmergeMessage : IMessage {};

}  // namespace vg
