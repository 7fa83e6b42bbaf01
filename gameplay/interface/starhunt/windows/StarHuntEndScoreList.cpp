/*
 * Reads the star total of each attempt from the event controller, picks the best one, fills the
 * configured lines and plays a closing sound.
 */
#include "gameplay/interface/starhunt/windows/StarHuntEndScoreList.h"

#include <algorithm>
#include "economy/events/StarHuntEventController.h"

#include "ui/animation/UiSound.h"

namespace vg {

void StarHuntEndScoreList::Setup(const StarHuntEventController& controller) {
    _scores.clear();
    _best = -1;
    const StarHuntPersistence* record = controller.Persistence();
    const int attempts = record ? record->TotalAttempts() : 0;
    for (int n = 0; n < attempts; ++n) {
        const int32_t stars = std::max(0, controller.GetStarsCollectedTotalForAttempt(n));
        _scores.push_back(stars);
        // The strict comparison leaves a tie with the earlier attempt: 4, 7, 7 gives index 1.
        if (_best < 0 || stars > _scores[size_t(_best)]) _best = n;
    }
    const auto& info = controller.CurrentEventInfo();
    const int32_t starCount = info ? info->StarCount : 0;
    for (int n = 0; n < int(_scores.size()) && n < int(_lines.size()); ++n)
        if (auto* line = _lines[size_t(n)].Get())
            line->Setup(n, _scores[size_t(n)], starCount, n == _best,
                        n == _best ? controller.GetBlucksEarnedForAttempt(_best) : 0);
    // The sound follows the last attempt, not the best: 5 then 0 plays the failure sound, as does
    // an empty list.
    UiSound::Play(!_scores.empty() && _scores.back() >= 1 ? "DailyRewardSuccess" : "FailurePopup", false, 1);
}

}  // namespace vg
