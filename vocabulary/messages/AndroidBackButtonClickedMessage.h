#pragma once
// The device back key was released.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct AndroidBackButtonClickedMessage : IMessage {};

}  // namespace vg
