#pragma once
// Announces the device back key (Escape on desktop) on the bus, and notes it once per unlock
// in the scenes where it is enabled. Going back is the controllers' own business.

#include <string_view>
#include <vector>

#include "app/BackButtonAvailableInSceneData.h"
#include "engine/core/SceneSingleton.h"

namespace vg {

class AndroidBackButtonListener : public SceneSingleton<AndroidBackButtonListener> {
public:
    static constexpr std::string_view kTypeName = "TZ.Android.AndroidBackButtonListener";

    std::vector<BackButtonAvailableInSceneData> scenes;

    void UnlockBackButton() { _backButtonLock = false; }
    bool IsBackButtonLocked() const { return _backButtonLock; }

protected:
    void OnFrame() override;

private:
    bool _backButtonLock = false;
};

}  // namespace vg
