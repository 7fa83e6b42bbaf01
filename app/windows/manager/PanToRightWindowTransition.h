#pragma once
// Pans the windows as one strip: the new one comes in from the right, the old one leaves left.

#include <string>

#include "app/windows/manager/WindowTransition.h"

namespace vg {

class PanToRightWindowTransition : public WindowTransition {
public:
    float duration = 0.5f;
    std::string easeTypeEntering = "easeOutExpo";

    // Called by a motion's completion object; the run finishes once, at its first motion's end.
    void FinishMotion(const std::shared_ptr<Run>& run) { FinishTransition(run); }

protected:
    engine::Routine BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                              engine::Ref<engine::Entity> target) override;
    engine::Routine BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                               engine::Ref<engine::Entity> target) override;

private:
    void Move(AbstractWindow& window, const engine::Vector3& to, const std::shared_ptr<Run>& run);
    static float Width(AbstractWindow& window);
    static engine::Routine OneFrame() { co_await engine::NextFrame{}; }
};

}  // namespace vg
