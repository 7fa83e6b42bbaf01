/*
 * Builds the login, sign-up and password recovery windows in code and wires their widgets into the
 * controllers that run them. Each builder lays out a card through Card, adds its controller to the
 * root, then fills the controller's members with fields and buttons. Field also writes the error
 * widgets into the controller, so the controller has to exist before the first field is built.
 * Register ties each builder to its template name. Texts are fetched once, while a window is being
 * built.
 */
#include "scenes/account/AccountWindows.h"

#include "backend/windows/LoginWindowController.h"
#include "backend/windows/RecoverPasswordWindowController.h"
#include "backend/windows/SignupWindowController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "scenes/UiBuild.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector2;
namespace b = ui_build;

// Shared by the error icon and the error text, so both parts of a field's error line keep one
// colour.
const Color32 kErrorColor{210, 50, 40, 255};

// The full-screen backdrop and the card the form sits on.
Entity& Card(Entity& root, const std::string& title, Vector2 size) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = Color32{120, 180, 235, 255};
    Entity& card = b::Panel("Card", &root, {0, 0}, size, Color32{255, 255, 255, 255})->GetEntity();
    // The heading is placed from the card's size: on the 700 x 640 login card it is centred at y =
    // 320 - 50 = 270 and is 700 - 60 = 640 wide.
    engine::Text* heading = b::Label("Title", &card, title, {0, size.y / 2 - 50}, {size.x - 60, 60}, 38);
    heading->fontStyle = engine::Text::FontStyle::Bold;
    return card;
}

// A labelled text field at `y` with its error line below it.
engine::InputField* Field(Entity& card, const std::string& name, const std::string& placeholder, float y,
                          AccountFieldError& error) {
    // All positions follow from y, which is the centre of the box on the card. For the login email
    // field at y = 150, the 64 unit high box spans 118 to 182 and its error line is centred at
    // 106. The next field sits 120 units lower, leaving room for that line.
    engine::Image* box = b::Panel(name, &card, {0, y}, {520, 64}, Color32{235, 238, 245, 255});
    auto* field = box->GetEntity().AddComponent<engine::InputField>();
    // The typed text and the placeholder share the same rectangle, size and alignment, so the
    // words do not shift when one replaces the other.
    field->textComponent = b::Label("Text", &box->GetEntity(), "", {0, 0}, {490, 56}, 28,
                                    Color32{30, 30, 40, 255}, engine::TextAnchor::MiddleLeft);
    engine::Text* hint = b::Label("Placeholder", &box->GetEntity(), placeholder, {0, 0}, {490, 56}, 28,
                                  Color32{150, 150, 160, 255}, engine::TextAnchor::MiddleLeft);
    field->placeholder = hint;
    // The box takes the touch, not the texts on it.
    field->textComponent->raycastTarget = false;
    hint->raycastTarget = false;
    field->targetGraphic = box;
    // The error widgets are children of the card, not of the box, and go into the caller's
    // structure through the reference. The icon is centred at x = -280, and the text spans -250 to
    // 270, so the two do not overlap.
    error.icon = b::Panel(name + "ErrorIcon", &card, {-280, y - 44}, {22, 22}, kErrorColor);
    error.icon->raycastTarget = false;
    error.text = b::Label(name + "ErrorText", &card, "", {10, y - 44}, {520, 30}, 22, kErrorColor,
                          engine::TextAnchor::MiddleLeft);
    error.text->raycastTarget = false;
    return field;
}

// On the login card this gives x = -350 + 50 = -300 and y = 270, level with the heading. The
// heading's wide rectangle reaches under the button, which still gets its touches because labels
// do not take any.
engine::Button* BackButton(Entity& card, Vector2 cardSize) {
    return b::LabeledButton("BackButton", &card, "<", {-cardSize.x / 2 + 50, cardSize.y / 2 - 50}, {64, 64},
                            Color32{150, 160, 175, 255});
}

void BuildLogin(Entity& root) {
    const Vector2 size{700, 640};
    Entity& card = Card(root, AccountText("LoginTitleKey"), size);
    // Added before the form, because the Field calls below bind references to this controller's
    // error members.
    auto* controller = root.AddComponent<LoginWindowController>();
    controller->_emailInput =
        Field(card, "EmailInput", AccountText("EmailPlaceholderKey"), 150, controller->_emailError);
    controller->_passwordInput =
        Field(card, "PasswordInput", AccountText("PasswordPlaceholderKey"), 30, controller->_passwordError);
    controller->_signinButton =
        b::LabeledButton("SigninButton", &card, AccountText("LoginButtonKey"), {0, -90}, {360, 76});
    controller->_recoverPasswordButton =
        b::LabeledButton("RecoverPasswordButton", &card, AccountText("ForgotPasswordKey"), {0, -180},
                         {360, 56}, Color32{255, 255, 255, 255});
    controller->_signupButton = b::LabeledButton("SignupButton", &card, AccountText("CreateAccountKey"),
                                                 {0, -260}, {360, 64}, Color32{90, 190, 110, 255});
    controller->_backButton = BackButton(card, size);
}

void BuildSignup(Entity& root) {
    const Vector2 size{700, 660};
    Entity& card = Card(root, AccountText("SignUpTitleKey"), size);
    auto* controller = root.AddComponent<SignupWindowController>();
    // Starts empty and is kept by the controller, so the line above the fields can be filled in
    // later without changing the layout.
    controller->_message = b::Label("Message", &card, "", {0, 210}, {620, 44}, 26, Color32{80, 80, 90, 255});
    controller->_emailInput =
        Field(card, "EmailInput", AccountText("EmailPlaceholderKey"), 130, controller->_emailError);
    controller->_passwordInput =
        Field(card, "PasswordInput", AccountText("PasswordPlaceholderKey"), 20, controller->_passwordError);
    controller->_confirmPasswordInput =
        Field(card, "ConfirmPasswordInput", AccountText("ConfirmPasswordPlaceholderKey"), -90,
              controller->_confirmPasswordError);
    // In this window the controller's _sendRecoverButton member holds the sign-up button. The
    // entity name and the label say what the user sees, the member says where the controller finds
    // it.
    controller->_sendRecoverButton = b::LabeledButton("SignupButton", &card, AccountText("SignUpButtonKey"),
                                                      {0, -230}, {360, 76}, Color32{90, 190, 110, 255});
    controller->_backButton = BackButton(card, size);
}

// The shortest form: one field and a fixed explanation above it. The card is only 520 high, so the
// heading and the back button move down with it, to y = 260 - 50 = 210.
void BuildRecover(Entity& root) {
    const Vector2 size{700, 520};
    Entity& card = Card(root, AccountText("RecoverPasswordTitleKey"), size);
    auto* controller = root.AddComponent<RecoverPasswordWindowController>();
    controller->_infoText = b::Label("InfoText", &card, AccountText("RecoverPasswordInfoKey"), {0, 120},
                                     {620, 70}, 26, Color32{80, 80, 90, 255});
    controller->_emailInput =
        Field(card, "EmailInput", AccountText("EmailPlaceholderKey"), 20, controller->_emailError);
    controller->_sendRecoverButton = b::LabeledButton(
        "SendRecoverButton", &card, AccountText("RecoverPasswordButtonKey"), {0, -140}, {360, 76});
    controller->_backButton = BackButton(card, size);
}

}  // namespace

// The names are the same constants that the class publishes, so a template renamed in the header
// is registered under its new name without a change here.
void AccountWindows::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(LoginTemplate, BuildLogin);
    runtime.RegisterTemplate(SignupTemplate, BuildSignup);
    runtime.RegisterTemplate(RecoverTemplate, BuildRecover);
}

}  // namespace vg
