/*
 * Builds the two settings windows and the feedback window in code, and registers them as templates
 * under the names their window rows carry. Both settings windows go through BuildShared, which
 * lays out the card, the two switches and the link buttons and fills the controller's fields; each
 * then adds its own account controls. The builders only create widgets and hand over their
 * pointers, with no button handler attached here. The settings controllers reach the audio,
 * account and player managers through the set of functions made by GameHooks.
 */
#include "scenes/shell/SettingsWindows.h"

#include <string>

#include "app/navigation/intents/SettingsWindowIntent.h"
#include "app/windows/ShellTexts.h"
#include "app/windows/feedback/FeedbackWindowController.h"
#include "app/windows/settings/LoggedSettingsWindowController.h"
#include "app/windows/settings/SettingsWindowController.h"
#include "assets/audio/AudioManager.h"
#include "assets/audio/UiSoundComponents.h"
#include "assets/localization/LocationProvider.h"
#include "backend/AccountManager.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/events/EventsControl.h"
#include "economy/missions/MissionControl.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/UiBuild.h"
#include "scenes/WindowRows.h"
#include "scenes/shell/SettingsIcons.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
using engine::Vector2;
namespace b = ui_build;

const Color32 kBackdrop{110, 170, 230, 255};
const Color32 kCard{255, 255, 255, 255};
const Color32 kDark{40, 40, 60, 255};
const Color32 kGrey{150, 160, 175, 255};
const Color32 kGreen{80, 190, 100, 255};

std::string T(const char* key) {
    return ShellTexts::Get(key);
}

// Stretches and paints the root, then puts the titled card on it. The card is returned as the
// parent for the window's widgets, so their positions count from its centre and not from the
// screen's. The heading, for example, is centred at y 265 and 64 high, so it ends at 297, 13 units
// below the card's top edge at 310.
Entity& Backdrop(Entity& root, const std::string& title) {
    b::StretchOver(root.UseTransform<engine::RectTransform>());
    root.AddComponent<engine::Image>()->color = kBackdrop;
    Entity& card = b::Panel("Card", &root, {0, -10}, {1160, 620}, kCard)->GetEntity();
    engine::Text* heading = b::Label("Title", &card, title, {0, 265}, {700, 64}, 44, kDark);
    heading->fontStyle = engine::Text::FontStyle::Bold;
    return card;
}

// One switch row: the picture, the name and the switch with its on and off marks.
struct SwitchRow {
    // These point at parts of the window's own entities, so they are of use only while that window
    // exists.
    engine::Toggle* toggle;
    engine::Image* icon;
    Entity* checkOn;
    Entity* checkOff;
};

// Builds the row in its on state. The picture, the toggle and the two marks each hold that state
// separately, so a change to the starting value has to be made in all of them.
SwitchRow Switch(Entity& card, const std::string& name, const std::string& label, float y,
                 const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    SwitchRow row{};
    row.icon = b::Panel(name + "Icon", &card, {-480, y}, {96, 96}, Color32{255, 255, 255, 255});
    row.icon->raycastTarget = false;
    row.icon->preserveAspect = true;
    // Index 1 is the on picture. With fewer than two sprites in the list, at() throws here instead
    // of reading past the end.
    row.icon->sprite = sprites.at(1);
    b::Label(name + "Label", &card, label, {-300, y}, {220, 60}, 32, kDark, engine::TextAnchor::MiddleLeft);
    engine::Image* box = b::Panel(name + "Toggle", &card, {-80, y}, {150, 70}, Color32{225, 230, 240, 255});
    row.toggle = box->GetEntity().AddComponent<engine::Toggle>();
    row.toggle->targetGraphic = box;
    box->GetEntity().AddComponent<PlaySoundOnToggle>();
    // Set without notifying, because the player has not changed anything yet: building the window
    // must not count as a switch being flipped.
    row.toggle->SetIsOnWithoutNotify(true);
    engine::Image* on = b::Panel("CheckOn", &box->GetEntity(), {0, 0}, {140, 60}, kGreen);
    b::Label("Text", &on->GetEntity(), T(SettingsWindows::OnKey), {0, 0}, {130, 56}, 28, {255, 255, 255, 255});
    engine::Image* off = b::Panel("CheckOff", &box->GetEntity(), {0, 0}, {140, 60}, kGrey);
    b::Label("Text", &off->GetEntity(), T(SettingsWindows::OffKey), {0, 0}, {130, 56}, 28, {255, 255, 255, 255});
    // The marks cover 140 x 60 of the 150 x 70 box. As they are no raycast targets, a tap on them
    // reaches the box that carries the toggle.
    on->raycastTarget = false;
    off->raycastTarget = false;
    // The toggle is given no graphic of its own to show or hide, so the marks are handed out as a
    // pair and whoever changes the state has to swap them.
    off->GetEntity().SetActive(false);
    row.checkOn = &on->GetEntity();
    row.checkOff = &off->GetEntity();
    return row;
}

// The parts both settings windows have; returns the card for the window's own buttons.
Entity& BuildShared(Entity& root, BaseSettingsWindowController& c) {
    Entity& card = Backdrop(root, T(SettingsWindows::TitleKey));
    // Each window gets its own set of hooks, and the controller must already be on the root when
    // this function runs, because its fields are filled from here on.
    c._hooks = SettingsWindows::GameHooks();
    // The sprites are stored before the rows are built, since Switch takes its first picture from
    // these lists and would throw on an empty one. Keeping both pictures in the controller lets
    // the icon be swapped later without painting it again.
    c._musicSprites = SettingsIcons::Music();
    c._soundSprites = SettingsIcons::Sounds();
    SwitchRow music = Switch(card, "Music", T(SettingsWindows::MusicKey), 140, c._musicSprites);
    c._musicToggle = music.toggle;
    c._musicIcon = music.icon;
    c._musicCheckOn = music.checkOn;
    c._musicCheckOff = music.checkOff;
    SwitchRow sounds = Switch(card, "Sounds", T(SettingsWindows::SoundsKey), 20, c._soundSprites);
    c._soundsToggle = sounds.toggle;
    c._soundIcon = sounds.icon;
    c._soundCheckOn = sounds.checkOn;
    c._soundCheckOff = sounds.checkOff;

    // The five link buttons form a column at x 360, stepping down by 80 from y 170 to -150. At 64
    // high they leave gaps of 16, and at 300 wide they take x 210 to 510.
    const Vector2 size{300, 64};
    c._contactUsButton = b::LabeledButton("ContactUsButton", &card, T(SettingsWindows::ContactUsKey), {360, 170}, size);
    c._termsOfUseButton = b::LabeledButton("TermsButton", &card, T(SettingsWindows::TermsKey), {360, 90}, size);
    c._privacyButton = b::LabeledButton("PrivacyButton", &card, T(SettingsWindows::PrivacyKey), {360, 10}, size);
    c._socialNetworkButton =
        b::LabeledButton("SocialNetworkButton", &card, T(SettingsWindows::SocialKey), {360, -70}, size);
    c._moreAppsButton = b::LabeledButton("MoreAppsButton", &card, T(SettingsWindows::MoreAppsKey), {360, -150},
                                         size, Color32{250, 170, 50, 255});
    c._backButton = b::LabeledButton("BackButton", &card, "<", {-520, 265}, {72, 72}, kGrey);
    return card;
}

}  // namespace

// The controller comes first because BuildShared writes into it. The login button spans x -530 to
// -270 and the sign-up button -250 to 10, which leaves 20 between them and keeps both clear of the
// link column that starts at 210.
void SettingsWindows::BuildSettings(Entity& root) {
    auto* c = root.AddComponent<SettingsWindowController>();
    Entity& card = BuildShared(root, *c);
    c->_loginButton = b::LabeledButton("LoginButton", &card, T(SettingsWindows::LoginKey), {-400, -170}, {260, 72});
    c->_signupButton =
        b::LabeledButton("SignupButton", &card, T(SettingsWindows::SignupKey), {-120, -170}, {260, 72}, kGreen);
}

// Takes the same shared part as the plain settings window, but puts a name label and a logout
// button where that one has login and sign-up. The label is created without text and its pointer
// given to the controller.
void SettingsWindows::BuildLoggedSettings(Entity& root) {
    auto* c = root.AddComponent<LoggedSettingsWindowController>();
    Entity& card = BuildShared(root, *c);
    c->_usernameText = b::Label("UsernameText", &card, "", {-260, -120}, {560, 50}, 28, Color32{70, 70, 90, 255});
    c->_logoutButton = b::LabeledButton("LogoutButton", &card, T(SettingsWindows::LogoutKey), {-260, -200},
                                        {300, 72}, Color32{226, 76, 64, 255});
}

namespace {

// Makes a boxed input field. The box is both the background and the target graphic, and the text
// and the placeholder are separate labels that the field is told about.
engine::InputField* Field(Entity& card, const std::string& name, const std::string& placeholder, Vector2 at,
                          Vector2 size, int limit) {
    engine::Image* box = b::Panel(name, &card, at, size, Color32{235, 238, 245, 255});
    auto* field = box->GetEntity().AddComponent<engine::InputField>();
    // Leaves a margin of 15 at each side and 4 above and below, so a 1000 x 64 field has 970 x 56
    // for text. Both labels use this rectangle, so typed text begins where the placeholder did.
    const Vector2 inner{size.x - 30, size.y - 8};
    field->textComponent = b::Label("Text", &box->GetEntity(), "", {0, 0}, inner, 26, Color32{30, 30, 40, 255},
                                    engine::TextAnchor::MiddleLeft);
    field->placeholder = b::Label("Placeholder", &box->GetEntity(), placeholder, {0, 0}, inner, 26,
                                  Color32{150, 150, 160, 255}, engine::TextAnchor::MiddleLeft);
    field->targetGraphic = box;
    field->characterLimit = limit;
    return field;
}

// A question and its score toggles 1 to MaxScore, named after the prefix; none is on at first.
engine::ToggleGroup* Scores(Entity& card, const std::string& prefix, const std::string& question, float y) {
    // The prefix keeps the two questions apart: the toggles are named prefix plus score, so the
    // third one ends in 3. The number is part of the entity's name, and renaming the toggles would
    // lose it.
    b::Label(prefix + "Question", &card, question, {-260, y}, {520, 50}, 28, kDark, engine::TextAnchor::MiddleLeft);
    auto& row = b::Rect(prefix + "Group", &card, {260, y}, {500, 70});
    auto* group = row.GetEntity().AddComponent<engine::ToggleGroup>();
    // Lets the group stay with no toggle on, so a question can be left unanswered.
    group->allowSwitchOff = true;
    for (int score = 1; score <= SettingsWindows::MaxScore; ++score) {
        const std::string name = prefix + std::to_string(score);
        // Scores 1, 3 and 5 land at x -200, 0 and 200. With boxes 80 wide the five reach from -240
        // to 240, inside the 500 wide row; a larger MaxScore would need a wider row or a smaller
        // step.
        engine::Image* box = b::Panel(name, &row.GetEntity(), {-200.f + 100.f * float(score - 1), 0}, {80, 64},
                                      Color32{225, 230, 240, 255});
        // The mark under the number, so the chosen score still reads.
        engine::Image* mark = b::Panel("Check", &box->GetEntity(), {0, 0}, {80, 64}, Color32{250, 190, 60, 255});
        mark->raycastTarget = false;
        b::Label("Score", &box->GetEntity(), std::to_string(score), {0, 0}, {70, 60}, 30, kDark);
        auto* toggle = box->GetEntity().AddComponent<engine::Toggle>();
        toggle->targetGraphic = box;
        // Here the toggle itself shows the mark when on and hides it when off, unlike the settings
        // switches with their two separate marks.
        toggle->graphic = mark;
        box->GetEntity().AddComponent<PlaySoundOnToggle>();
        // Joining the group ties the toggles of one question together, so choosing one score turns
        // off the score chosen before it. Each question has its own group, so the answers do not
        // affect each other.
        toggle->SetGroup(group);
    }
    return group;
}

}  // namespace

void SettingsWindows::BuildFeedback(Entity& root) {
    Entity& card = Backdrop(root, T(SettingsWindows::FeedbackTitleKey));
    auto* c = root.AddComponent<FeedbackWindowController>();
    using F = FeedbackWindowController;
    // The prefixes are the controller's own constants, so the names given to the toggles and the
    // names it knows come from one place.
    c->_avaliationToggleGroup = Scores(card, F::AvaliationToggleSubstring, T(SettingsWindows::FeedbackLikeKey), 170);
    c->_recommendationToggleGroup =
        Scores(card, F::RecommendationToggleSubstring, T(SettingsWindows::FeedbackRecommendKey), 80);
    // The e-mail limit comes from the controller, so the field and the controller share one
    // maximum; the message limit of 500 is set only here.
    c->_inputEmail = Field(card, "EmailInput", T(SettingsWindows::FeedbackEmailKey), {0, -10}, {1000, 64},
                           int(F::MaxEmailLength));
    c->_inputMsg = Field(card, "MessageInput", T(SettingsWindows::FeedbackCommentKey), {0, -110}, {1000, 110}, 500);
    c->_sendButton =
        b::LabeledButton("SendButton", &card, T(SettingsWindows::FeedbackSendKey), {0, -235}, {300, 72}, kGreen);
    c->_closeButton = b::LabeledButton("CloseButton", &card, "X", {540, 265}, {64, 64}, Color32{226, 76, 64, 255});
}

// The lambdas capture nothing and ask for the manager at each call. The hooks can therefore be
// made before a manager exists, and they hold no pointer that could outlive it. Where an instance
// is looked up and is null, an action does nothing and a question gets a fallback answer.
SettingsHooks SettingsWindows::GameHooks() {
    SettingsHooks h;
    h.stopBackgroundMusic = [] {
        if (auto* audio = AudioManager::Instance()) audio->StopBackgroundMusic();
    };
    h.setMusicMute = [](bool mute) {
        if (auto* audio = AudioManager::Instance()) audio->SetMusicMute(mute);
    };
    h.isBackgroundMusicPlaying = [] {
        // Without an audio manager the answer is false, the same as for music that is stopped.
        auto* audio = AudioManager::Instance();
        return audio && audio->IsBackgroundMusicPlaying();
    };
    h.playCurrentBackgroundMusic = [] {
        if (auto* audio = AudioManager::Instance()) audio->PlayCurrentBackgroundMusic();
    };
    h.setSfxMute = [](bool mute) {
        if (auto* audio = AudioManager::Instance()) audio->SetSfxMute(mute);
    };
    h.language = [] {
        // Falls back to "en" when there is no provider, so the caller gets a usable language code
        // rather than an empty string.
        auto* provider = LocationProvider::Instance();
        return provider ? provider->GetLanguage() : std::string("en");
    };
    h.userEmail = [] { return AccountManager::UserEmail(); };
    // Signing out is split into five hooks, one for each store of player state. None of them calls
    // another, so the caller has to run them all and chooses the order.
    h.accountSignOut = [] {
        if (auto* accounts = AccountManager::Instance()) accounts->SignOut();
    };
    h.missionsSignOut = [] {
        if (auto* missions = MissionControl::Instance()) missions->SignOut();
    };
    h.resetEventsInfo = [] {
        if (auto* events = EventsControl::Instance()) events->ResetAllEventsInfo();
    };
    h.backendSignOut = [] {
        if (auto* backend = BrimbleCloudsManager::Instance()) backend->SignOut();
    };
    h.playerDataSignOut = [] {
        if (auto* player = PlayerDataManager::Instance()) player->SignOut();
    };
    return h;
}

std::vector<WindowData> SettingsWindows::WindowRows() {
    return {WindowRow(WindowId::Settings, SettingsTemplate), WindowRow(WindowId::LoggedSettings, LoggedSettingsTemplate),
            WindowRow(WindowId::FeedbackWindow, FeedbackTemplate)};
}

// Only names and builders are handed over here. The names are the same constants that WindowRows
// uses, so a row and its template cannot drift apart.
void SettingsWindows::Register(engine::Runtime& runtime) {
    runtime.RegisterTemplate(SettingsTemplate, BuildSettings);
    runtime.RegisterTemplate(LoggedSettingsTemplate, BuildLoggedSettings);
    runtime.RegisterTemplate(FeedbackTemplate, BuildFeedback);
    // The settings intent opens the signed-in window while the account is signed in by e-mail.
    SettingsWindowIntent::EmailLoginSource() = [] { return AccountManager::IsEmailLoggedIn(); };
}

}  // namespace vg
