/*
 * Connects the message bus and the backend manager to one star hunt controller. Incoming replies
 * are mapped to game models and handed to that controller, whose own requests leave through a set
 * of backend callbacks. The controller is created on first need, so a message that arrives before
 * OnStart still finds one. A duplicate instance neither subscribes nor gets a controller, which is
 * why each use checks the pointer.
 */
#include "economy/events/EventsControl.h"

#include "backend/manager/BrimbleCloudsManager.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

StarHuntEventController::Backend EventsControl::ManagerBackend() {
    StarHuntEventController::Backend backend;
    // Only for a signed-in player: without a session the question would sign a new player up.
    backend.fetchInfo = [] {
        if (auto* m = BrimbleCloudsManager::Instance(); m && m->AlreadyFetchAll()) m->FetchStarHuntInfo();
    };
    backend.redeem = [](const std::string& editionId, const std::string& type, const std::string& filter,
                        int32_t score, const std::string& mapId, int32_t attempts,
                        std::function<void(const StarHuntRedeemResult&)> done, std::function<void()> failed) {
        auto* m = BrimbleCloudsManager::Instance();
        // With no manager the request can't be sent, so failure is reported at once and the caller
        // still gets an answer.
        if (!m) {
            failed();
            return;
        }
        m->RedeemStarHuntEvent(
            [done](const PostStarHuntEventRedeemResponse& reply) {
                // The reply is mapped here, so the controller sees only the game's own result
                // type; the status of a failed request is dropped.
                done(StarHuntRedeemResultMapper().MapTo(reply));
            },
            editionId, type, filter, score, mapId, attempts, [failed](BrimbleCloudsStatus) { failed(); });
    };
    backend.refreshBalance = [] {
        if (auto* m = BrimbleCloudsManager::Instance()) m->FetchRemoteCoinsBalance();
    };
    return backend;
}

void EventsControl::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsDuplicate()) return;
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<StarHuntEventInfoReceivedMessage>(this);
    bus.Subscribe<EventsBoardReceivedMessage>(this);
    bus.Subscribe<UserLoggedOutMessage>(this);
    bus.Subscribe<SessionTokenCreatedMessage>(this);
}

void EventsControl::OnStart() {
    EnsureController();
}

void EventsControl::EnsureController() {
    // Safe to call repeatedly: an existing controller is kept, along with its state.
    if (_starHunt || IsDuplicate()) return;
    // A backend set beforehand is used only if it has fetchInfo; one that fills in just the other
    // callbacks is replaced as a whole by the manager's.
    _starHunt = std::make_unique<StarHuntEventController>(_backend.fetchInfo ? _backend : ManagerBackend());
    _starHunt->_showCoinAnimation = _showCoinAnimation;
    _starHunt->_showEventEndedPopup = _showEventEndedPopup;
}

void EventsControl::OnDestroy() {
    auto& bus = MessageBroadcaster::Instance();
    bus.Unsubscribe<StarHuntEventInfoReceivedMessage>(this);
    bus.Unsubscribe<EventsBoardReceivedMessage>(this);
    bus.Unsubscribe<UserLoggedOutMessage>(this);
    bus.Unsubscribe<SessionTokenCreatedMessage>(this);
    _starHunt.reset();
    SceneSingleton::OnDestroy();
}

void EventsControl::FetchAllEvents() {
    EnsureController();
    if (_starHunt) _starHunt->FetchEvent();
}

void EventsControl::ResetAllEventsInfo() {
    EnsureController();
    if (_starHunt) _starHunt->ForgetPlayer();
}

bool EventsControl::RedeemStarHuntEvent() {
    EnsureController();
    // False also when there is no controller, as on a duplicate.
    return _starHunt && _starHunt->RedeemCurrentEvent();
}

void EventsControl::OnMessageReceived(const StarHuntEventInfoReceivedMessage& message) {
    EnsureController();
    if (_starHunt) _starHunt->ConfigureEvent(_starHuntEventMapper.MapTo(message.StarHuntEventInfo));
}

void EventsControl::OnMessageReceived(const EventsBoardReceivedMessage& message) {
    EnsureController();
    if (_starHunt) _starHunt->CheckCompletedEvents(_eventsBoardMapper.MapTo(message.EventsBoard).Events);
}

void EventsControl::OnMessageReceived(const SessionTokenCreatedMessage&) {
    // The backend manager takes the token in the same dispatcher pass; the edition is asked
    // for once the player has a session and no edition is known yet.
    EnsureController();
    // An edition already known is kept, so a new token doesn't fetch it again.
    if (_starHunt && !_starHunt->CurrentEventInfo()) _starHunt->FetchEvent();
}

void EventsControl::OnMessageReceived(const UserLoggedOutMessage&) {
    ResetAllEventsInfo();
}

}  // namespace vg
