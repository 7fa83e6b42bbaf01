#pragma once
// A model with two poses (open and closed, on and off) that each tap flips between.

#include <string>

#include "world/models/Animated3DModel.h"

namespace vg {

enum class ModelState { First = 0, Second = 1 };

class TwoState3DModel : public Animated3DModel<ModelState> {
public:
    // Configured.
    std::string _firstStateAnimation = "open";
    std::string _secondStateAnimation = "close";

    void ChangeToNextState() override;
    // Rests in the first state's final pose.
    void ChangeToDefaultState() override;

protected:
    void UpdateState();
    // Plays the clip to its end at once, writes that pose and stops it.
    void JumpToEnd(const std::string& clip);
};

}  // namespace vg
