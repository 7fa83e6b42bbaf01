#pragma once
// The character skills' part of the star hunt: a touched star's block leaves the world, and
// its chunk is meshed again.

#include "engine/core/Component.h"
#include "gameplay/starhunt/StarHuntEventStarCollectedMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class StarBlockCollector : public engine::Component,
                           public IMessageSubscriber<StarHuntEventStarCollectedMessage> {
public:
    // The light the emptied cell takes.
    static constexpr int ClearedLight = 51;

    void OnCreate() override;
    void OnDestroy() override;
    void OnMessageReceived(const StarHuntEventStarCollectedMessage& message) override;
};

}  // namespace vg
