#pragma once
// The completion object of one pan motion: it finishes the transition's run and removes itself.

#include <memory>

#include "app/windows/manager/PanToRightWindowTransition.h"
#include "engine/core/Component.h"

namespace vg {

class PanToRightWindowTransitionMotionHelper : public engine::Component {
public:
    std::shared_ptr<PanToRightWindowTransition> transition;
    std::shared_ptr<WindowTransition::Run> run;

    void FinishMotion();
};

}  // namespace vg
