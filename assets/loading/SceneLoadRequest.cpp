/*
 * Asks the runtime for the scene on construction, then polls that operation once per frame.
 */
#include "assets/loading/SceneLoadRequest.h"

namespace vg {

SceneLoadRequest::SceneLoadRequest(std::string sceneName, bool isAdditive)
    : _sceneName(std::move(sceneName)), _isAdditive(isAdditive) {
    if (auto* runtime = engine::Runtime::Current())
        _asyncOperation = runtime->LoadScene(
            _sceneName, _isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

// _isDone changes only here, so IsDone stays false until a MoveNext has seen the finished
// operation, even if the scene is already built.
bool SceneLoadRequest::MoveNext() {
    if (IsLoadSceneAsyncFinished()) _isDone = true;
    return !_isDone;
}

engine::Routine SceneLoadRequest::Run(std::shared_ptr<SceneLoadRequest> request) {
    while (request->MoveNext()) co_await engine::NextFrame{};
}

}  // namespace vg
