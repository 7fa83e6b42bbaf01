#pragma once
// One attempt on the score window: its name, its stars out of the edition's stars, the best
// attempt's badge and the coins it wins.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace vg {

class StarHuntScoreListLine : public engine::Component {
public:
    static constexpr const char* Placeholder = "---";

    // Configured.
    engine::Ref<engine::Text> _attemptText;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Entity> _bestScoreBadge;
    engine::Ref<engine::Text> _coinsText;
    // "{0}" is the stars and "{1}" the edition's star count.
    std::string _scoreTextKey = "{0}/{1}";
    std::string _blucksTextKey = "{0} blucks";
    engine::Color32 _yellowColor{255, 199, 0, 255};  // (1, 0.78039217, 0)

    void OnCreate() override;
    void Setup(int attemptNumber, int32_t stars, int32_t starCount, bool isBest, int32_t coins);
};

}  // namespace vg
