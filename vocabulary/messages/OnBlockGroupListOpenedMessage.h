#pragma once
// The block group list was shown.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OnBlockGroupListOpenedMessage : IMessage {};

}  // namespace vg
