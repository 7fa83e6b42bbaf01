/*
 * Places three clouds at spread-out positions and random heights, then runs one routine per cloud
 * that moves it left frame by frame. A cloud whose x falls below zero is put back at the re-entry
 * point with a new height. Distances and speed come from the viewport's shape and the canvas's
 * reference resolution; if either object is absent the width is 0 and the clouds stand still.
 */
#include "gameplay/interface/start/BackgroundAnimationController.h"

#include <chrono>
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace vg {

float BackgroundAnimationController::ViewportReferenceWidth() const {
    auto* view = _viewPort.Get();
    auto* scaler = _canvasScaler.Get();
    if (!view || !scaler) return 0;
    const engine::Vector2 size = view->Size();
    const engine::Vector2 reference = scaler->referenceResolution;
    if (size.y <= 0 || reference.x <= 0) return 0;
    // The viewport's aspect ratio applied to the reference height: a 2000 by 1000 viewport with a
    // 1920 by 1080 reference gives 2160.
    return reference.y * (reference.x * size.x / size.y) / reference.x;
}

float BackgroundAnimationController::CloudWidth() const {
    auto* cloud = _cloud01.Get();
    return cloud ? cloud->Size().x : 0;
}

float BackgroundAnimationController::YMin() const {
    auto* view = _viewPort.Get();
    auto* scaler = _canvasScaler.Get();
    if (!view || !scaler) return 0;
    return 0.05f * scaler->referenceResolution.y - 0.1f * view->Size().y;
}

float BackgroundAnimationController::YMax() const {
    auto* view = _viewPort.Get();
    auto* scaler = _canvasScaler.Get();
    if (!view || !scaler) return 0;
    return -0.05f * scaler->referenceResolution.y - 0.1f * view->Size().y;
}

void BackgroundAnimationController::OnStart() {
    RandomizeCloudPositions();
    auto* view = _viewPort.Get();
    const float scaleX = view ? view->LossyScale().x : 1;
    // A width of 2160 at scale 1 gives 27 units a second, so a cloud needs 80 seconds to cross one
    // viewport width.
    _speed = ViewportReferenceWidth() * 0.00625f * scaleX * 2;
    for (auto* cloud : {_cloud01.Get(), _cloud02.Get(), _cloud03.Get()})
        if (cloud) StartRoutine(MoveCloud(cloud, _speed));
}

void BackgroundAnimationController::RandomizeCloudPositions() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    engine::Random::InitState(static_cast<uint32_t>(ticks));
    const float v = ViewportReferenceWidth();
    const float c = CloudWidth();
    // The clouds start 0.6 of a width apart, the last one at the re-entry point: a width of 2160
    // and a cloud of 200 give 1064, 2360 and 3656.
    const float xs[] = {0.4f * v + c, v + c, 1.6f * v + c};
    engine::RectTransform* clouds[] = {_cloud01.Get(), _cloud02.Get(), _cloud03.Get()};
    for (int i = 0; i < 3; ++i)
        if (clouds[i]) RandomizeCloudPosition(*clouds[i], xs[i], YMin(), YMax());
}

void BackgroundAnimationController::RandomizeCloudPosition(engine::RectTransform& cloud, float x, float yMin,
                                                           float yMax) {
    // The bounds are put in order first because YMin is the larger one: a reference height of 1080
    // and a viewport height of 1000 give -46 for YMin and -154 for YMax.
    cloud.SetAnchoredPosition({x, engine::Random::Range(yMin < yMax ? yMin : yMax, yMin < yMax ? yMax : yMin)});
}

engine::Routine BackgroundAnimationController::MoveCloud(engine::RectTransform* cloud, float speed) {
    // Looked up anew each frame through the reference, so the routine ends if the cloud is
    // destroyed between frames.
    engine::RectRef ref = cloud;
    while (GetEntity().ActiveInHierarchy()) {
        auto* moving = ref.Get();
        if (!moving) co_return;
        // The velocity is in world units; the anchored position is in the canvas's own units.
        const float scaleX = moving->LossyScale().x > 0 ? moving->LossyScale().x : 1;
        const engine::Vector2 at = moving->AnchoredPosition();
        moving->SetAnchoredPosition({at.x - speed * engine::Time::DeltaTime() / scaleX, at.y});
        if (moving->AnchoredPosition().x < 0) RandomizeCloudPosition(*moving, ReentryX(), YMin(), YMax());
        co_await engine::NextFrame{};
    }
}

}  // namespace vg
