#pragma once
// The attempts of the edition on the score window, the best one marked with its prize.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "gameplay/interface/starhunt/windows/StarHuntScoreListLine.h"

namespace vg {

class StarHuntEventController;

class StarHuntEndScoreList : public engine::Component {
public:
    // Configured.
    std::vector<engine::Ref<StarHuntScoreListLine>> _lines;  // three

    void Setup(const StarHuntEventController& controller);
    const std::vector<int32_t>& Scores() const { return _scores; }
    int BestAttempt() const { return _best; }

private:
    std::vector<int32_t> _scores;
    int _best = -1;
};

}  // namespace vg
