#pragma once
// A tool was used (or a pop-up that covered the tools closed).

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct UsingToolMessage : IMessage {};

}  // namespace vg
