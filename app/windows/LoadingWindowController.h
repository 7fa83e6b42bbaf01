#pragma once
// The system-wide waiting overlay. Shows are counted: when several callers overlap, touches stay
// blocked until the last of them hides it.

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
    int ShowCount() const { return _shows; }

private:
    int _shows = 0;
};

}  // namespace vg
