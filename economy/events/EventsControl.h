#pragma once
// Owns the game's event controllers (the star hunt) and hands them the event information and
// the events board the backend manager announces.

#include <memory>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "economy/events/EventMappers.h"
#include "economy/events/StarHuntEventController.h"
#include "engine/core/SceneSingleton.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/AccountMessages.h"

namespace vg {

class EventsControl : public SceneSingleton<EventsControl>,
                      public IMessageSubscriber<StarHuntEventInfoReceivedMessage>,
                      public IMessageSubscriber<EventsBoardReceivedMessage>,
                      public IMessageSubscriber<UserLoggedOutMessage>,
                      public IMessageSubscriber<SessionTokenCreatedMessage> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Events.EventsControl";

    // The backend the star hunt controller talks to; empty means the backend manager.
    StarHuntEventController::Backend _backend;
    // Filled into the star hunt controller when it is made (the scene builders set them).
    std::function<void(int32_t)> _showCoinAnimation;
    std::function<void()> _showEventEndedPopup;

    StarHuntEventController* GetStarHuntEventController() { return _starHunt.get(); }

    void FetchAllEvents();
    // After a log-in and on log-out: the edition is forgotten with the attempts of the
    // previous account.
    void ResetAllEventsInfo();
    bool RedeemStarHuntEvent();

    void OnMessageReceived(const StarHuntEventInfoReceivedMessage& message) override;
    void OnMessageReceived(const EventsBoardReceivedMessage& message) override;
    // The player signed out: the attempts on the device were that account's.
    void OnMessageReceived(const UserLoggedOutMessage& message) override;
    // A session: the edition is fetched when none is known yet.
    void OnMessageReceived(const SessionTokenCreatedMessage& message) override;

    // The backend manager as the star hunt's backend.
    static StarHuntEventController::Backend ManagerBackend();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void EnsureController();

    std::unique_ptr<StarHuntEventController> _starHunt;
    StarHuntEventMapper _starHuntEventMapper;
    EventsBoardMapper _eventsBoardMapper;
};

}  // namespace vg
