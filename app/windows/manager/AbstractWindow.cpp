/*
 * Connects a window to its manager through two stored operations and fills in its translated
 * texts. SetupWindow must run first: until then closing and destroying do nothing and there is no
 * holder.
 */
#include "app/windows/manager/AbstractWindow.h"

#include "app/windows/ShellTexts.h"

namespace vg {

void AbstractWindow::SetupWindow(engine::Entity* windowHolder, CloseOperation closeWindow,
                                 DestroyOperation destroyWindow, const std::any&) {
    _windowHolder = windowHolder;
    _closeWindow = std::move(closeWindow);
    _destroyWindow = std::move(destroyWindow);
    UpdateLocalizedFields();
}

void AbstractWindow::CloseWindow(bool ignoreTransition) {
    if (_closeWindow) _closeWindow(this, ignoreTransition);
}

// Passes the holder, not the window, so the operation acts on the entity the window lives in.
void AbstractWindow::DestroyWindow() {
    if (_destroyWindow) _destroyWindow(_windowHolder.Get());
}

// The group is looked up on the holder, and the result is null if there is no holder.
engine::CanvasGroup* AbstractWindow::WindowCanvasGroup() const {
    return _windowHolder ? _windowHolder->GetComponent<engine::CanvasGroup>() : nullptr;
}

void AbstractWindow::UpdateLocalizedFields() {
    for (WindowText& field : _textsToTranslate)
        if (field._textField) field._textField->text = ShellTexts::Get(field._localizationKey);
}

}  // namespace vg
