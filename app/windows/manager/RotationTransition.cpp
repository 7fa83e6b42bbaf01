/*
 * Turns the screen to the other orientation while a cover fills it, for opening and closing alike:
 * both overrides return the same Rotate coroutine. Rotate prepares the incoming window, raises the
 * cover, turns the screen, settles the windows' alpha, removes the cover and ends the run through
 * the base class. Its waits add up to half a second plus one frame. What must outlast them sits in
 * the coroutine's parameters and locals, not in members.
 */
#include "app/windows/manager/RotationTransition.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OnOrientationChangeMessage.h"

namespace vg {

engine::Routine RotationTransition::BeginOpenWindowTransition(std::shared_ptr<Run> run,
                                                              engine::Ref<engine::Entity> target) {
    return Rotate(std::static_pointer_cast<RotationTransition>(shared_from_this()), std::move(run),
                  std::move(target));
}

engine::Routine RotationTransition::BeginCloseWindowTransition(std::shared_ptr<Run> run,
                                                               engine::Ref<engine::Entity> target) {
    return Rotate(std::static_pointer_cast<RotationTransition>(shared_from_this()), std::move(run),
                  std::move(target));
}

// Static, with the transition passed as a shared pointer: the coroutine frame holds its own copy,
// so the transition lives until the last wait is over.
engine::Routine RotationTransition::Rotate(std::shared_ptr<RotationTransition> self, std::shared_ptr<Run> run,
                                           engine::Ref<engine::Entity> target) {
    // This raw pointer is used up to the first wait only; later steps ask the run again, because
    // the window may be gone by then.
    AbstractWindow* next = run->nextWindow.Get();
    if (next) {
        Place(next, target);
        SetAlpha(next, 0);
        ActivateHolder(next);
    }
    // When the last window closes there is no next one, so the cover takes its parent from the
    // window being left.
    AbstractWindow* anchor = next ? next : run->lastWindow.Get();
    engine::Entity* parent = anchor && anchor->WindowHolder() ? anchor->WindowHolder()->Parent() : nullptr;
    engine::Ref<engine::Entity> cover = engine::Runtime::Get().Instantiate(self->_rotationHelper, parent);
    if (cover) {
        auto& rect = cover->GetTransform();
        if (auto* r = dynamic_cast<engine::RectTransform*>(&rect)) {
            r->anchorMin = {0, 0};
            r->anchorMax = {1, 1};
            r->SetOffsetMin({0, 0});
            r->SetOffsetMax({0, 0});
        }
        rect.SetLocalScale({1, 1, 1});
        rect.SetLocalPosition({0, 0, 0});
    }
    // Looked up at each use, since the cover can be destroyed during a wait.
    auto animator = [&]() -> engine::Animator* {
        return cover ? cover->GetComponent<engine::Animator>() : nullptr;
    };
    if (auto* a = animator()) a->SetBool("Enabled", true);
    co_await engine::WaitForSeconds(0.2f);
    using Orientation = OnOrientationChangeMessage::ScreenOrientation;
    // The message goes out before the screen turns.
    if (engine::Screen::Orientation() == engine::ScreenOrientation::Portrait) {
        // Portrait alone leads to landscape; any other value, PortraitUpsideDown included, takes
        // the else branch and ends in Portrait.
        MessageBroadcaster::Instance().BroadcastMessage(OnOrientationChangeMessage(Orientation::Landscape));
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    } else {
        MessageBroadcaster::Instance().BroadcastMessage(OnOrientationChangeMessage(Orientation::Portrait));
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    }
    co_await engine::WaitForSeconds(0.1f);
    if (auto* a = animator()) a->SetBool("Enabled", false);
    // With no next window the old one is made transparent, so it does not reappear when the cover
    // goes but before the run's callback has dealt with it.
    if (run->nextWindow)
        SetAlpha(run->nextWindow.Get(), 1);
    else
        SetAlpha(run->lastWindow.Get(), 0);
    co_await engine::WaitForSeconds(0.2f);
    if (cover) {
        cover->SetParent(nullptr);
        engine::Runtime::Get().Destroy(cover.Get());
    }
    // FinishAfterFrame uses its object after a wait; self in this waiting frame keeps that object
    // alive.
    engine::Routine finish = self->FinishAfterFrame(run);
    co_await std::move(finish);
}

}  // namespace vg
