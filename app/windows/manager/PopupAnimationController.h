#pragma once
// Drives a pop-up's animation triggers from two switches; a trigger is set again every frame
// while its switch is on.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace vg {

class PopupAnimationController : public engine::Component {
public:
    std::string _startAnimationName = "Start";
    std::string _exitAnimationName = "Exit";
    bool _showPopup = false;
    bool _closePopup = false;

    void OnCreate() override { _animator = GetEntity().GetComponent<engine::Animator>(); }
    void OnFrame() override {
        if (!_animator) return;
        if (_showPopup) _animator->SetTrigger(_startAnimationName);
        if (_closePopup) _animator->SetTrigger(_exitAnimationName);
    }

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace vg
