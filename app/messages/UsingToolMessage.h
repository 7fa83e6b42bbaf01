#pragma once
// A tool was used (or a pop-up that covered the tools closed).

#include "app/bus/IMessage.h"

namespace vg {

struct UsingToolMessage : IMessage {};

}  // namespace vg
