#pragma once
// Shows a horizontal list from its end and then slides it to its start, so a player sees that
// it scrolls. Held by a list controller, which starts the routines on itself.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/RectTransform.h"

namespace vg {

class ListScrollAnimation {
public:
    static constexpr float AnimationTime = 1.5f;

    engine::RectRef _viewPortRectTransform;
    engine::RectRef _contentRectTransform;

    // After a frame, puts the content at its end; ends after one more frame.
    engine::Routine Setup();
    // Slides the list to its start when its content is wider than its viewport.
    engine::Routine AnimateListIfPossible();
    engine::Routine ReanimateList();
    engine::Routine PlayScrollListLeftAnimation();

private:
    float ContentWidth() const;
    float ViewportWidth() const;
};

}  // namespace vg
