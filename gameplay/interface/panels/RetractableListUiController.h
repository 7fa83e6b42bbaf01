#pragma once
// A short list of choices that opens out of a menu button and closes back into it: a four-state
// machine whose transitions play a 0.2 s eased animation in which the cells fly from the menu
// button into their slots (and back) while the list fades in (or out).

#include <functional>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gameplay/interface/panels/RetractableAnimation.h"
#include "gameplay/interface/panels/RetractableListCell.h"
#include "gameplay/interface/panels/RetractableListUiState.h"
#include "ui/state/UiStateController.h"

namespace vg {

template <class TEnum>
class RetractableListUiController : public UiStateController<RetractableListUiState> {
public:
    using State = RetractableListUiState;
    static constexpr float AnimationTime = 0.2f;
    static constexpr engine::Color WhiteClearColor{1, 1, 1, 0};

    std::vector<engine::Ref<engine::Button>> _listOpenMenuButton;
    engine::Ref<engine::Entity> _selectionMenuTransform;
    engine::Ref<engine::CanvasGroup> _toolsCanvasGroup;
    engine::Ref<engine::Image> _closeMenuImage;
    engine::Ref<engine::Image> _currentCellSelectedImage;

    engine::Image* CurrentCellSelectedImage() const { return _currentCellSelectedImage.Get(); }
    State CurrentState() const { return UiState(); }
    float CurrentAnimationPercentage() const { return _currentAnimationPercentage; }

    // Wires the menu buttons and the cells once (a second call binds nothing twice) and closes
    // the list at once.
    void Setup() {
        if (!_wired) {
            _wired = true;
            for (auto& ref : _listOpenMenuButton)
                if (auto* button = ref.Get()) button->onClick.AddListener([this] { OnSelectionMenuClicked(); });
        }
        for (RetractableListCell<TEnum>* cell : RetractableListCells())
            if (cell) cell->Setup([this](TEnum type) { OnButtonClicked(type); });
        ChangeToNextState(State::Hidden);
    }

    void OnSelectionMenuClicked() {
        const State state = UiState();
        if (state == State::Shown || state == State::HiddenToShownTransition)
            TryChangingToNextState(State::ShownToHiddenTransition);
        else
            TryChangingToNextState(State::HiddenToShownTransition);
    }

    // Plays from `fromPercentage` to `toPercentage` along an ease-in-out curve; the routine lasts
    // AnimationTime whatever the distance and ends by running `onFinish` without applying a last
    // value.
    engine::Routine AnimateToolSelectionUi(float fromPercentage, float toPercentage, std::function<void()> onFinish) {
        return PlayRetractableAnimation(AnimationTime, fromPercentage, toPercentage,
                                        [this](float p) { SetAnimationClip(p); }, std::move(onFinish));
    }

    // Also a test's way in: the table of allowed steps.
    static bool Allowed(State current, State next) {
        switch (current) {
            case State::Hidden:
                return next == State::HiddenToShownTransition;
            case State::HiddenToShownTransition:
                return next == State::Shown || next == State::ShownToHiddenTransition;
            case State::Shown:
                return next == State::ShownToHiddenTransition;
            case State::ShownToHiddenTransition:
                return next == State::Hidden || next == State::HiddenToShownTransition;
        }
        return false;
    }

protected:
    bool CanChangeToNextState(State nextState) override { return Allowed(UiState(), nextState); }

    void UpdateUiAccordingToState(State nextState) override {
        switch (nextState) {
            case State::Hidden:
                OnHiddenState();
                break;
            case State::HiddenToShownTransition:
                OnHiddenToShownState();
                break;
            case State::Shown:
                OnShownState();
                break;
            case State::ShownToHiddenTransition:
                OnShownToHiddenState();
                break;
        }
    }

    virtual std::vector<RetractableListCell<TEnum>*> RetractableListCells() const = 0;
    virtual void OnButtonClicked(TEnum cellType) = 0;

    // An owner's menu button that locks while the list is open or moving and fades out as the
    // list opens; none by default.
    virtual engine::Button* LockedMenuButton() const { return nullptr; }
    // Runs first when the list starts to open (an owner announces it there).
    virtual void OnOpening() {}

    virtual void OnShownState() {
        SetButtonInteractable(LockedMenuButton(), false);
        SetListTouchable(true);
        SetAnimationClip(1);
    }
    virtual void OnHiddenState() {
        SetButtonInteractable(LockedMenuButton(), true);
        SetListTouchable(false);
        SetAnimationClip(0);
    }
    virtual void OnShownToHiddenState() {
        SetButtonInteractable(LockedMenuButton(), false);
        SetListTouchable(false, false);
        StartRoutine(AnimateToolSelectionUi(_currentAnimationPercentage, 0,
                                            [this] { TryChangingToNextState(State::Hidden); }));
    }
    virtual void OnHiddenToShownState() {
        OnOpening();
        SetButtonInteractable(LockedMenuButton(), false);
        SetListTouchable(false, false);
        StartRoutine(AnimateToolSelectionUi(_currentAnimationPercentage, 1,
                                            [this] { TryChangingToNextState(State::Shown); }));
    }

    virtual void SetAnimationClip(float percentage) {
        _currentAnimationPercentage = percentage;
        const engine::Color white{1, 1, 1, 1};
        if (auto* image = _currentCellSelectedImage.Get())
            image->color = engine::Color::LerpUnclamped(white, WhiteClearColor, percentage).ToColor32();
        if (auto* image = _closeMenuImage.Get())
            image->color = engine::Color::LerpUnclamped(WhiteClearColor, white, percentage).ToColor32();
        if (auto* group = _toolsCanvasGroup.Get()) group->alpha = percentage;
        FadeButton(LockedMenuButton(), percentage);
        engine::Entity* menu = _selectionMenuTransform.Get();
        if (!menu) return;
        const engine::Vector3 from = menu->GetTransform().Position();
        for (RetractableListCell<TEnum>* cell : RetractableListCells()) {
            engine::Entity* moved = cell ? cell->CellTransform() : nullptr;
            if (!moved) continue;
            engine::Transform* slot = moved->GetTransform().Parent();
            const engine::Vector3 to = slot ? slot->Position() : engine::Vector3(0);
            moved->GetTransform().SetPosition(from + (to - from) * percentage);
        }
    }

    // Whether the list takes taps; `blocks` defaults to the same value.
    void SetListTouchable(bool interactable) { SetListTouchable(interactable, interactable); }
    void SetListTouchable(bool interactable, bool blocks) {
        if (auto* group = _toolsCanvasGroup.Get()) {
            group->interactable = interactable;
            group->blocksRaycasts = blocks;
        }
    }

    // The look of an owner's menu button: interactable or not, and its image's colour.
    static void SetButtonInteractable(engine::Button* button, bool state) {
        if (button) button->interactable = state;
    }
    static void FadeButton(engine::Button* button, float percentage) {
        if (!button) return;
        if (auto* image = button->GetEntity().template GetComponent<engine::Image>())
            image->color = engine::Color::LerpUnclamped(engine::Color::White(), WhiteClearColor, percentage).ToColor32();
    }

    float _currentAnimationPercentage = 0;

private:
    bool _wired = false;
};

}  // namespace vg
