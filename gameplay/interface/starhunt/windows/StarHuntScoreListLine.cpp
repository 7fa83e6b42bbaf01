/*
 * Shows one attempt as text, with placeholders standing in from creation until Setup writes the
 * values.
 */
#include "gameplay/interface/starhunt/windows/StarHuntScoreListLine.h"

#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"

namespace vg {

namespace {

constexpr const char* kAttemptKeys[] = {"StarhuntPopupScoreTry01Key", "StarhuntPopupScoreTry02Key",
                                        "StarhuntPopupScoreTry03Key"};

}  // namespace

void StarHuntScoreListLine::OnCreate() {
    for (auto* text : {_attemptText.Get(), _scoreText.Get(), _coinsText.Get()})
        if (text) text->text = Placeholder;
}

void StarHuntScoreListLine::Setup(int attemptNumber, int32_t stars, int32_t starCount, bool isBest,
                                  int32_t coins) {
    // Attempts count from 0, so 0 takes the first key and 3 already falls back to the placeholder.
    if (auto* text = _attemptText.Get())
        text->text = attemptNumber >= 0 && attemptNumber < 3 ? StarHuntTexts::Get(kAttemptKeys[attemptNumber])
                                                             : Placeholder;
    if (auto* text = _scoreText.Get()) {
        // Format fills only "{0}", so "{1}" is still there for the replacement below: 5 stars of
        // 20 go from "{0}/{1}" to "5/{1}" to "5/20". A text without "{1}" is shown without the
        // total.
        std::string score = StarHuntTexts::Format(_scoreTextKey, std::to_string(stars));
        const size_t at = score.find("{1}");
        if (at != std::string::npos) score.replace(at, 3, std::to_string(starCount));
        text->text = score;
    }
    if (auto* badge = _bestScoreBadge.Get()) badge->SetActive(isBest);
    if (auto* text = _coinsText.Get())
        text->text = StarHuntTexts::Format(_blucksTextKey, std::to_string(coins));
    if (isBest)
        for (auto* text : {_scoreText.Get(), _attemptText.Get()})
            if (text) text->color = _yellowColor;
}

}  // namespace vg
