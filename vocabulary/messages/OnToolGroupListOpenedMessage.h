#pragma once
// The tool selection panel was shown.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct OnToolGroupListOpenedMessage : IMessage {};

}  // namespace vg
