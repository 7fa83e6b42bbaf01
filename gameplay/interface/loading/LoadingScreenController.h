#pragma once
// The screen over the player scene while its world is built: a progress bar whose fill slides in
// from the left as the world controller reports its meshing, and a fade-out once the world is
// ready.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/RectTransform.h"
#include "world/controller/ILoadingScreen.h"

namespace vg {

class LoadingScreenController : public engine::Component, public ILoadingScreen {
public:
    static constexpr float InitialValue = 0.05f;

    // Configured.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::RectRef _progressImageTransform;  // the fill, pivot at its centre

    // Reads the fill's width and shows the bar at InitialValue; runs when the component is
    // created, or at the first use when the fill was configured after that.
    void OnCreate() override;
    void OnStart() override;

    void Show() override;
    // 0..1; below InitialValue the bar stays as it is, above 1 it is full.
    void UpdateProgress(float progress) override;
    engine::Routine Fadeout(float time, std::function<void()> onFinish) override;

    engine::Vector2 InitialOffset() const { return _initialOffset; }
    engine::Vector2 FinalOffset() const { return _finalOffset; }

private:
    void MeasureFill();

    bool _measured = false;
    engine::Vector2 _initialOffset{0, 0};
    engine::Vector2 _finalOffset{0, 0};
};

}  // namespace vg
