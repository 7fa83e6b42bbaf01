/*
 * Waits for a world to finish loading, then either discards the pop-up, if its version was already
 * seen, or shows it through ShowRoutine. Closing the pop-up leads back to OnPopupClose, which
 * stores the version as seen and destroys the pop-up shortly after. Once the pop-up is gone, later
 * world messages have no effect.
 */
#include "app/windows/WhatsNewChecker.h"

#include "engine/core/Runtime.h"
#include "services/UserStatistics.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OpenBlockGroupListMessage.h"
#include "vocabulary/messages/UsingToolMessage.h"

namespace vg {

void WhatsNewChecker::OnStart() {
    MessageBroadcaster::Instance().Subscribe<WorldCreationFinishedMessage>(this);
}

void WhatsNewChecker::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<WorldCreationFinishedMessage>(this);
}

void WhatsNewChecker::DestroyPopup() {
    if (_whatsNewPopup) engine::Runtime::Get().Destroy(&_whatsNewPopup->GetEntity());
}

void WhatsNewChecker::OnMessageReceived(const WorldCreationFinishedMessage& message) {
    if (!_whatsNewPopup) return;  // already shown and gone
    if (UserStatistics::HasSeenWhatsNew(_whatsNewVersion) || message.WorldId == "tryNeon") {
        DestroyPopup();
        return;
    }
    if (_showing) return;  // a second world load while it shows
    _showing = true;
    StartRoutine(ShowRoutine());
}

engine::Routine WhatsNewChecker::ShowRoutine() {
    if (_deactivateWhilePopupIsShown) _deactivateWhilePopupIsShown->SetActive(false);
    co_await engine::WaitForSeconds(1);
    // Tested again after the wait, because another world message may have destroyed the pop-up in
    // the meantime.
    if (_whatsNewPopup) _whatsNewPopup->ShowPopup([this] { OnPopupClose(); });
    co_await engine::WaitForSeconds(0.5f);
    MessageBroadcaster::Instance().BroadcastMessage(OpenBlockGroupListMessage{});
}

void WhatsNewChecker::OnPopupClose() {
    // The version is marked as seen only on closing, so a notice that was opened but never closed
    // still counts as unseen.
    UserStatistics::SetWhatsNewSeen(_whatsNewVersion);
    if (_deactivateWhilePopupIsShown) _deactivateWhilePopupIsShown->SetActive(true);
    MessageBroadcaster::Instance().BroadcastMessage(UsingToolMessage{});
    if (_whatsNewPopup) StartRoutine(DestroyLater(&_whatsNewPopup->GetEntity(), 0.2f));
}

// Takes a reference rather than a raw pointer, so a pop-up that disappears during the delay is
// noticed and left alone.
engine::Routine WhatsNewChecker::DestroyLater(engine::Ref<engine::Entity> popup, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (popup) engine::Runtime::Get().Destroy(popup.Get());
}

}  // namespace vg
