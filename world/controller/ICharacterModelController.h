#pragma once
// The character's model: the equipped one, or the one being tried out.

namespace vg {

class ICharacterModelController {
public:
    virtual ~ICharacterModelController() = default;
    virtual void Init(bool isTrialCharacter) = 0;
};

}  // namespace vg
