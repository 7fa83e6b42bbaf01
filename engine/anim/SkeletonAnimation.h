#pragma once
// A 2D skeleton on an entity: its pose is moved on every frame by its animation state. Nothing
// is drawn here; a renderer reads the bones' world transforms and the slots' draw colours.

#include <memory>
#include <string>

#include "engine/anim/skeleton/AnimationState.h"
#include "engine/anim/skeleton/Skeleton.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    std::shared_ptr<const skeleton::SkeletonData> skeletonData;
    std::string initialSkinName;  // empty keeps the default skin
    std::string animationName;    // set on track 0 when made; empty plays nothing
    bool loop = true;
    float timeScale = 1;

    // Builds the skeleton and state from skeletonData (again when skeletonData was replaced);
    // with overwrite, builds them anew in any case.
    void Initialize(bool overwrite = false);
    bool Valid() const { return _skeleton != nullptr; }
    // Initialise first (OnCreate does); an empty skeleton stands in for missing data.
    skeleton::Skeleton& GetSkeleton();
    skeleton::AnimationState& GetAnimationState();

    // Moves the animation on by dt seconds and poses the skeleton; OnFrame does it each frame.
    void Update(float deltaSeconds);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    std::shared_ptr<const skeleton::SkeletonData> _builtFrom;
    std::unique_ptr<skeleton::Skeleton> _skeleton;
    std::unique_ptr<skeleton::AnimationState> _state;
    // A listener may ask for a rebuild while the state it belongs to is running.
    bool _updating = false;
    bool _rebuildAfterUpdate = false;
};

}  // namespace engine
