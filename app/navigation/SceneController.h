#pragma once
// The controller of a navigated scene: before its first frame it takes the topmost intent of
// its class from the navigation stack and registers itself as that intent's controller.

#include <memory>

#include "app/navigation/BaseViewController.h"
#include "app/navigation/NavigationManager.h"

namespace vg {

template <class T>
class SceneController : public BaseViewController {
public:
    std::shared_ptr<T> Intent;

    // Derived controllers that override this call it first.
    void OnStart() override {
        NavigationManager* manager = NavigationManager::Instance();
        Intent = manager ? manager->template GetSceneIntentFromStack<T>(this) : nullptr;
    }
};

}  // namespace vg
