#pragma once
// The store button of the menus, with its notification dot: the dot shows until the store was
// opened once and while the store has news; opening the store hides it.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "economy/store/StoreMessages.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class StoreButtonViewController : public engine::Component,
                                  public IMessageSubscriber<StorePopupupHasAppearedMessage> {
public:
    engine::Ref<engine::Button> _storeButton;
    engine::Ref<engine::Entity> _iconNotification;

    void OnStart() override;
    void OnDestroy() override;
    void OnMessageReceived(const StorePopupupHasAppearedMessage&) override { HideDot(); }

    void OpenStoreWindow();
    bool DotShown() const { return _iconNotification && _iconNotification->ActiveSelf(); }

private:
    void HideDot();
};

}  // namespace vg
