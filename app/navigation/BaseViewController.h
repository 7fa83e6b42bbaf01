#pragma once
// A view opened by an intent: a scene controller or a window controller. Navigation tells the
// front view when it loses and regains the focus.

#include "engine/core/Component.h"

namespace vg {

class BaseViewController : public engine::Component {
public:
    virtual void OnGainFocus() {}
    virtual void OnLostFocus() {}
};

}  // namespace vg
