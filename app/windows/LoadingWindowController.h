#pragma once
// The system-wide waiting overlay: each Show fades it in from nothing and blocks touches, each
// Hide fades it out and lets touches through once the fade ends.

#include <string_view>

#include "app/windows/SpinnerController.h"
#include "engine/core/SceneSingleton.h"

namespace vg {

class LoadingWindowController : public SceneSingleton<LoadingWindowController> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Modules.Loading.LoadingWindowController";

    engine::Ref<SpinnerController> _spinner;

    void Show();
    void Hide();
    // Touches are blocked: from a Show until the fade of the last Hide has ended.
    bool Blocking() const {
        auto* spinner = _spinner.Get();
        return spinner && spinner->_spinnerCanvasGroup && spinner->_spinnerCanvasGroup->blocksRaycasts;
    }
};

}  // namespace vg
