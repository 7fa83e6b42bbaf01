/*
 * Drives the world selection button from two sources: the event controller's availability
 * callback, which decides whether it is visible and what happens next, and bus messages, which
 * change whether it can be pressed. The callback stores the world config whose id matches the
 * edition's map, and a click only hands that stored config to the start window. Hiding by message
 * runs a timed routine, so the button stops reacting at once but disappears later.
 */
#include "gameplay/interface/starhunt/StarHuntButtonController.h"

#include <algorithm>
#include <cctype>

#include "economy/events/StarHuntEventController.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

// The size test must come first: this form of std::equal would read past the end of a shorter b.
// The casts are needed because std::tolower is undefined for negative char values. "Map1" equals
// "map1".
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void StarHuntButtonController::OnCreate() {
    if (auto* button = _button.Get()) {
        // Hidden until the availability callback decides, so no button shows before the answer is
        // there.
        button->GetEntity().SetActive(false);
        button->onClick.AddListener([this] { OnEventButtonClicked(); });
    }
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<HideStarHuntButtonMessage>(this);
    bus.Subscribe<ChangeWorldSelectionInputStateMessage>(this);
    if (auto* events = _eventController ? _eventController() : nullptr)
        events->ListenIfEventAvailabilityListener(
            [this](bool available, const StarHuntEventInfo* info) { EnableEventButton(available, info); });
}

void StarHuntButtonController::OnDestroy() {
    if (auto* button = _button.Get()) button->onClick.RemoveAllListeners();
    if (auto* events = _eventController ? _eventController() : nullptr)
        events->RemoveEventAvailabilityListeners();
    MessageBroadcaster::Instance().Unsubscribe<HideStarHuntButtonMessage>(this);
}

bool StarHuntButtonController::Shown() const {
    auto* button = _button.Get();
    return button && button->GetEntity().ActiveSelf();
}

void StarHuntButtonController::EnableEventButton(bool available, const StarHuntEventInfo* info) {
    auto* events = _eventController ? _eventController() : nullptr;
    // A redeemed edition is never offered again.
    const StarHuntPersistence* record = events ? events->Persistence() : nullptr;
    // A missing record, or one of another edition, also hides the button. This test is what lets
    // the code below use record without a null check: with info set and record null, available
    // turns false and the method returns.
    if (info && (!record || record->EditionId() != info->EditionId || record->EventWasRedeemed()))
        available = false;
    if (auto* button = _button.Get()) button->GetEntity().SetActive(available);
    if (!available || !info || !events) return;
    if (events->RemainingAttempts() > 0) {
        for (const auto& config : _worldConfigs)
            if (config && SameIgnoringCase(config->WorldData.WorldId, info->MapId)) _currentConfig = config;
        return;
    }
    // No attempts are left here. A best score above 0 opens the score window straight from this
    // callback, without a click; a score of 0 goes on to the ended-event branch.
    if (!record->EventWasRedeemed() && events->GetBestStarsCollectedScore() > 0) {
        if (_openScoreWindow) _openScoreWindow();
        return;
    }
    if (record->HasNotifiedAttemptsFinished()) {
        if (auto* button = _button.Get()) button->GetEntity().SetActive(false);
    } else if (_showEventEndedPopup) {
        _showEventEndedPopup();
    }
}

void StarHuntButtonController::OnEventButtonClicked() {
    if (_currentConfig && _openStartWindow) _openStartWindow(_currentConfig);
}

void StarHuntButtonController::ShowStarHuntEventEndAnimation() {
    if (_back) _back();
    OnMessageReceived(HideStarHuntButtonMessage{});
}

void StarHuntButtonController::OnMessageReceived(const HideStarHuntButtonMessage&) {
    if (auto* button = _button.Get()) button->interactable = false;
    if (_playDissolve) _playDissolve();
    StartRoutine(Dissolve(), "StarHuntButtonDissolve");
}

engine::Routine StarHuntButtonController::Dissolve() {
    float left = DissolveSeconds;
    while (left > 0) {
        co_await engine::NextFrame{};
        left -= engine::Time::DeltaTime();
    }
    if (auto* button = _button.Get()) button->GetEntity().SetActive(false);
}

void StarHuntButtonController::OnMessageReceived(const ChangeWorldSelectionInputStateMessage& message) {
    if (auto* button = _button.Get()) button->interactable = message.Enabled;
}

}  // namespace vg
