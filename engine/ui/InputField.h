#pragma once
// A one-line text entry. Pressing it takes the focus and asks the platform for the on-screen
// keyboard; typed text arrives through the event system's selection; leaving the field ends the
// edit.

#include <functional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    // Called with true when a field takes the focus and false when it leaves it. The platform sets
    // it to show and hide its keyboard.
    using SoftKeyboardHook = std::function<void(InputField& field, bool open)>;
    static void SetSoftKeyboardHook(SoftKeyboardHook hook);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // In characters; 0 is unlimited.
    int characterLimit = 0;
    bool readOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    const std::string& GetText() const { return _text; }
    // Cut to the character limit; listeners hear of real changes.
    void SetText(const std::string& text);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Text typed while focused (UTF-8); ignored when not focused or read-only.
    void AppendText(const std::string& utf8);
    void Backspace();
    // The text the platform types goes to the focused field, if any.
    static void SendTextToFocused(const std::string& utf8);

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

private:
    void Refresh();

    std::string _text;
    bool _focused = false;
};

}  // namespace engine
