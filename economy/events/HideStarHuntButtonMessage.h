#pragma once
// Asks the star hunt button of the world selection screen to vanish: the event is over for
// this player.

#include "vocabulary/bus/IMessage.h"

namespace vg {

struct HideStarHuntButtonMessage : IMessage {};

}  // namespace vg
