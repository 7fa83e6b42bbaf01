#pragma once
// Asks the block group list to open.

#include "app/bus/IMessage.h"

namespace vg {

struct OpenBlockGroupListMessage : IMessage {};

}  // namespace vg
