#pragma once
// The grade of the last run on the score window: a title and up to three stars, one for each
// progress star the run lit on the edition's ladder.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace vg {

class StarHuntGradeController : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Entity> _starAnimation;
    std::vector<engine::Ref<engine::Entity>> _stars;  // three, lit by the state

    // `litStars` 0 to 3.
    void Setup(int litStars);
    const std::string& State() const { return _state; }

private:
    std::string _state;
};

}  // namespace vg
