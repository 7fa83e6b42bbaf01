#pragma once
// Asks the player controller to switch between first and third person.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct ChangePerspectiveMessage : IMessage {};

}  // namespace vg
