#pragma once
// The base of window transitions: a configuration asset shared by the windows that use it. Each
// start takes its own run (the pair of windows and the callback), so a second start while the
// first still runs finishes both.

#include <functional>
#include <memory>
#include <vector>

#include "app/windows/manager/AbstractWindow.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"

namespace vg {

class WindowTransition : public std::enable_shared_from_this<WindowTransition> {
public:
    using Callback = std::function<void(AbstractWindow* lastWindow, AbstractWindow* nextWindow)>;

    struct Run {
        engine::Ref<AbstractWindow> lastWindow;
        engine::Ref<AbstractWindow> nextWindow;
        Callback callback;
        bool finished = false;
    };

    virtual ~WindowTransition() = default;

    // Invoked after the callback of every run.
    std::vector<std::function<void()>> OnFinish;

    void InitializeTransition(AbstractWindow* lastWindow, AbstractWindow* nextWindow);
    void InitOpenWindowTransition(Callback callback, engine::Ref<engine::Entity> targetTransform);
    void InitClosePageTransition(Callback callback, engine::Ref<engine::Entity> targetTransform);
    void FinishTransition(const std::shared_ptr<Run>& run);

    AbstractWindow* LastWindow() const { return _lastWindow.Get(); }
    AbstractWindow* NextWindow() const { return _nextWindow.Get(); }

protected:
    // The base ones wait a frame and finish.
    virtual engine::Routine BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                                      engine::Ref<engine::Entity> target);
    virtual engine::Routine BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                                       engine::Ref<engine::Entity> target);
    engine::Routine FinishAfterFrame(std::shared_ptr<Run> run);

    static void Place(AbstractWindow* window, const engine::Ref<engine::Entity>& target);
    static void SetAlpha(AbstractWindow* window, float alpha);
    static void ActivateHolder(AbstractWindow* window);

private:
    engine::Ref<AbstractWindow> _lastWindow;
    engine::Ref<AbstractWindow> _nextWindow;
};

}  // namespace vg
