#pragma once
// The store window has been set up (the menus' store button hides its dot).

#include "vocabulary/bus/IMessage.h"

namespace vg {

class StorePopupupHasAppearedMessage : public IMessage {};

}  // namespace vg
