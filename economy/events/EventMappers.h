#pragma once
// The backend's event replies turned into the game's event models.

#include "backend/model/BrimbleCloudsModels.h"
#include "economy/events/StarHuntEventInfo.h"

namespace vg {

class StarHuntEventMapper {
public:
    StarHuntEventInfo MapTo(const GetStarHuntEventInfoResponse& response) const;
};

class EventsBoardMapper {
public:
    EventsBoard MapTo(const GetEventsBoardResponse& response) const;
};

class StarHuntRedeemResultMapper {
public:
    StarHuntRedeemResult MapTo(const PostStarHuntEventRedeemResponse& response) const;
};

}  // namespace vg
