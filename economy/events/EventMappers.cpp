/*
 * Copies backend replies field by field into the game's event models, parsing the four ISO date
 * strings of the star hunt reply on the way. The mappers hold no state, so a temporary one will
 * do.
 */
#include "economy/events/EventMappers.h"

namespace vg {

StarHuntEventInfo StarHuntEventMapper::MapTo(const GetStarHuntEventInfoResponse& r) const {
    StarHuntEventInfo info;
    info.EditionId = r.editionId;
    info.StartsAt = IsoDate::Parse(r.startsAt);
    info.EndsAt = IsoDate::Parse(r.endsAt);
    info.CreatedAt = IsoDate::Parse(r.createdAt);
    info.UpdatedAt = IsoDate::Parse(r.updatedAt);
    info.Enabled = r.enabled;
    info.MapId = r.mapId;
    info.EventType = r.eventType;
    info.TimeInSeconds = r.timeInSeconds;
    info.StarCount = r.starCount;
    // Ranks keep the order of the reply; nothing is sorted here. Each takes its threshold and two
    // coin rewards, the free one first and the ad one second.
    for (const auto& rank : r.scoreProgression.scoreRanks)
        info.Ranks.push_back(
            {rank.rank, rank.scoreThreshold, {rank.coinRewards.FREE, rank.coinRewards.AD_REWARD}});
    return info;
}

EventsBoard EventsBoardMapper::MapTo(const GetEventsBoardResponse& r) const {
    EventsBoard board;
    board.UserId = r.userId;
    for (const auto& e : r.events) board.Events.push_back({e.eventType, e.editionId, e.claim, e.performedAt});
    return board;
}

StarHuntRedeemResult StarHuntRedeemResultMapper::MapTo(const PostStarHuntEventRedeemResponse& r) const {
    return {r.userId, r.previousBalance, r.currentBalance};
}

}  // namespace vg
