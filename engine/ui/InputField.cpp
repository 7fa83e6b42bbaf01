/*
 * Edits one line of UTF-8 text while the field holds the focus. Typing, erasing and setting from
 * code all end in SetText, which cuts the text, redraws it and then tells the listeners.
 * Activating and deactivating change the focus flag before they reach the event system or the
 * keyboard hook, so a call that comes back through OnDeselect returns at once.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
InputField::SoftKeyboardHook& Hook() {
    static InputField::SoftKeyboardHook hook;
    return hook;
}

// Byte length of the first `count` UTF-8 characters.
size_t BytesOfChars(const std::string& s, size_t count) {
    size_t i = 0, chars = 0;
    while (i < s.size() && chars < count) {
        // Steps over the lead byte, then over its continuation bytes (10xxxxxx), so a cut never
        // splits a character: one character of "éa" gives 2 bytes.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++chars;
    }
    return i;
}
}  // namespace

void InputField::SetSoftKeyboardHook(SoftKeyboardHook hook) {
    Hook() = std::move(hook);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    Refresh();
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!_focused) return;
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::SetText(const std::string& text) {
    std::string t = text;
    if (characterLimit > 0) t.resize(BytesOfChars(t, static_cast<size_t>(characterLimit)));
    // Compared after the cut, so typing into a full field raises no event.
    if (t == _text) return;
    _text = std::move(t);
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    if (auto* es = EventSystem::Current()) es->SetSelected(&GetEntity());
    if (Hook()) Hook()(*this, true);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    // Clears the selection only if it is still this entity; otherwise a selection that has already
    // moved on would be lost.
    if (auto* es = EventSystem::Current(); es && es->CurrentSelected() == &GetEntity())
        es->SetSelected(nullptr);
    if (Hook()) Hook()(*this, false);
    onEndEdit.Invoke(_text);
}

void InputField::AppendText(const std::string& utf8) {
    if (!_focused || readOnly) return;
    // The unsigned cast keeps bytes from 0x80 up, which a signed char would make negative and
    // drop.
    std::string add;
    // Control characters never enter a one-line field.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) add.push_back(c);
    SetText(_text + add);
}

void InputField::Backspace() {
    if (!_focused || readOnly || _text.empty()) return;
    // Backs up from the last byte to its lead byte, removing one whole code point.
    size_t i = _text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(_text[i]) & 0xC0) == 0x80) --i;
    SetText(_text.substr(0, i));
}

void InputField::SendTextToFocused(const std::string& utf8) {
    auto* es = EventSystem::Current();
    Entity* e = es ? es->CurrentSelected() : nullptr;
    if (auto* field = e ? e->GetComponent<InputField>() : nullptr) field->AppendText(utf8);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Refresh() {
    if (auto* t = textComponent.Get()) {
        t->supportRichText = false;
        t->text = _text;
        t->SetVerticesDirty();
    }
    if (auto* p = placeholder.Get()) p->SetAlphaFactor(_text.empty() ? 1.0f : 0.0f);
}

}  // namespace engine
