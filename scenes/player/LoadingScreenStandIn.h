#pragma once
// Stands in for the game's loading screen: a full-screen panel with a progress bar that fades
// out through its canvas group.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "world/controller/ILoadingScreen.h"

namespace vg {

class LoadingScreenStandIn : public engine::Component, public ILoadingScreen {
public:
    static constexpr float BarWidth = 600;

    // Configured.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _bar;  // grows from its left edge

    void Show() override;
    void UpdateProgress(float progress) override;
    engine::Routine Fadeout(float time, std::function<void()> onFinish) override;

    float Progress() const { return _progress; }

private:
    float _progress = 0;
};

}  // namespace vg
