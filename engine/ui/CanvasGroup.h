#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Groups multiply down the tree
// until one that ignores its parents.

#include "engine/core/Component.h"

namespace engine {

class Entity;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on the entity and its ancestors make of it.
    static State Resolve(const Entity& entity);
};

}  // namespace engine
