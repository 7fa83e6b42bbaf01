#pragma once
// Turns the screen between landscape and portrait behind a full-screen cover.

#include <string>

#include "app/windows/manager/WindowTransition.h"

namespace vg {

class RotationTransition : public WindowTransition {
public:
    // The cover's template: a full-screen picture with an animator driven by the bool "Enabled".
    std::string _rotationHelper;

protected:
    engine::Routine BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                              engine::Ref<engine::Entity> target) override;
    engine::Routine BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                               engine::Ref<engine::Entity> target) override;

private:
    static engine::Routine Rotate(std::shared_ptr<RotationTransition> self, std::shared_ptr<Run> run,
                                  engine::Ref<engine::Entity> target);
};

}  // namespace vg
