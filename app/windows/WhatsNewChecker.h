#pragma once
// Shows the what's-new pop-up once per notice version, after the first world that finishes
// loading (never in the "tryNeon" world).

#include "app/windows/WhatsNewPopupUIController.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/WorldCreationFinishedMessage.h"

namespace vg {

class WhatsNewChecker : public engine::Component, public IMessageSubscriber<WorldCreationFinishedMessage> {
public:
    int _whatsNewVersion = 1;
    engine::Ref<WhatsNewPopupUIController> _whatsNewPopup;
    engine::Ref<engine::Entity> _deactivateWhilePopupIsShown;

    void OnStart() override;
    void OnDestroy() override;
    void OnMessageReceived(const WorldCreationFinishedMessage& message) override;
    void OnPopupClose();

private:
    engine::Routine ShowRoutine();
    engine::Routine DestroyLater(engine::Ref<engine::Entity> popup, float seconds);
    void DestroyPopup();

    bool _showing = false;
};

}  // namespace vg
