/*
 * Turns a count of lit stars into a title, a state name and the star entities to show.
 */
#include "gameplay/interface/starhunt/windows/StarHuntGradeController.h"

#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"

namespace vg {

void StarHuntGradeController::Setup(int litStars) {
    static const char* kTitles[] = {"StarhuntPopupScoreTitle01Key", "StarhuntPopupScoreTitle02Key",
                                    "StarhuntPopupScoreTitle03Key", "StarhuntPopupScoreTitle04Key"};
    static const char* kStates[] = {"", "OneStar", "TwoStar", "ThreeStar"};
    // A count out of range becomes grade 0 and is not clamped: 4 gives the first title and no
    // stars. The result must stay a valid index into both tables.
    const int grade = litStars < 0 || litStars > 3 ? 0 : litStars;
    if (auto* title = _titleText.Get()) title->text = StarHuntTexts::Get(kTitles[grade]);
    _state = kStates[grade];
    if (auto* animation = _starAnimation.Get()) animation->SetActive(grade > 0);
    for (size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].Get()) star->SetActive(int(i) < grade);
}

}  // namespace vg
