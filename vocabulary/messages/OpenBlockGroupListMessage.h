#pragma once
// Asks the block group list to open.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OpenBlockGroupListMessage : IMessage {};

}  // namespace vg
