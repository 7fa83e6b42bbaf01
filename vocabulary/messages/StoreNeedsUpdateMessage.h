#pragma once
// The store's lists must be rebuilt: something was bought, or the owned characters changed.

#include "vocabulary/bus/IMessage.h"

namespace vg {

class StoreNeedsUpdateMessage : public IMessage {};

}  // namespace vg
