#pragma once
// Loads a registered scene by name and is done once the scene is built.

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace vg {

class SceneLoadRequest {
public:
    SceneLoadRequest(std::string sceneName, bool isAdditive);

    bool MoveNext();
    bool IsLoadSceneAsyncFinished() const { return _asyncOperation && _asyncOperation->isDone; }
    bool IsDone() const { return _isDone; }

    static engine::Routine Run(std::shared_ptr<SceneLoadRequest> request);

private:
    std::string _sceneName;
    bool _isAdditive = false;
    std::shared_ptr<engine::SceneLoadOperation> _asyncOperation;
    bool _isDone = false;
};

}  // namespace vg
