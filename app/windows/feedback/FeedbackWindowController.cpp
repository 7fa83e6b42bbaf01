/*
 * Reads two toggle scores, an e-mail address and a comment from the window and sends them as one
 * analytics event. The send button leads to SendFeedback, which does nothing until there is a
 * score or a comment, then copies the inputs into the members, sends them and replaces the window
 * with a thank-you modal. Scores are not stored in the toggles but read from their names by
 * ScoreOf.
 */
#include "app/windows/feedback/FeedbackWindowController.h"

#include <charconv>
#include <regex>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/windows/ShellTexts.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "services/events/GameEvents.h"

namespace vg {

void FeedbackWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_closeButton) _closeButton->onClick.AddListener([this] { Back(); });
    if (_sendButton) _sendButton->onClick.AddListener([this] { SendFeedbackHandler(); });
}

void FeedbackWindowController::Back() {
    if (auto* nav = NavigationManager::Instance()) nav->Back();
}

// An e-mail address alone does not count as input, so it cannot trigger a sending.
bool FeedbackWindowController::HaveSomeInput() const {
    const bool scored = (_avaliationToggleGroup && _avaliationToggleGroup->AnyTogglesOn()) ||
                        (_recommendationToggleGroup && _recommendationToggleGroup->AnyTogglesOn());
    return scored || (_inputMsg && !_inputMsg->GetText().empty());
}

void FeedbackWindowController::SendFeedback(const std::string& extraInfo) {
    if (!HaveSomeInput()) return;
    UpdateTogglesValues();
    // An address that fails the check becomes empty and the feedback is still sent; the player is
    // not told.
    _email = AcceptedEmail(_inputEmail ? _inputEmail->GetText() : std::string());
    _message = _inputMsg ? _inputMsg->GetText() : std::string();
    FeedbackAnalyticsEvent(_avaliation, _recommendation, _email, _message, extraInfo).Send();
    ShowThanks();
}

// Replaces this window instead of stacking on it, so going back from the thanks does not return to
// the filled-in form.
void FeedbackWindowController::ShowThanks() {
    auto* nav = NavigationManager::Instance();
    if (!nav) return;
    nav->ReplaceView(std::make_shared<GenericModalIntent>(ShellTexts::Get(ThanksTitleKey),
                                                          ShellTexts::Get(ThanksTextKey),
                                                          ShellTexts::Get(ThanksButtonKey), nullptr,
                                                          AlertIcon::AlertType::SUCCESS));
}

void FeedbackWindowController::UpdateTogglesValues() {
    _avaliation = GetAvaliation();
    _recommendation = GetRecommendation();
}

int FeedbackWindowController::GetAvaliation() const {
    return ScoreOf(_avaliationToggleGroup.Get(), AvaliationToggleSubstring);
}

int FeedbackWindowController::GetRecommendation() const {
    return ScoreOf(_recommendationToggleGroup.Get(), RecommendationToggleSubstring);
}

// Refreshes both stored scores first, so calling it changes what Avaliation and Recommendation
// return. Scores of 5 and 4 reach the minimum of 9; 4 and 4 do not.
bool FeedbackWindowController::HaveRatingForReview() {
    UpdateTogglesValues();
    return _avaliation + _recommendation >= MinRateForReview;
}

int FeedbackWindowController::ScoreOf(const engine::ToggleGroup* group, const std::string& prefix) {
    if (!group) return 0;
    const auto on = group->ActiveToggles();
    if (on.empty()) return 0;
    std::string name = on.front()->GetName();
    // Removes the prefix and leaves the number: "AvaliationToggle4" becomes "4". A name without
    // the prefix is parsed as it stands.
    if (const size_t at = name.find(prefix); at != std::string::npos) name.erase(at, prefix.size());
    int score = 0;
    const char* end = name.data() + name.size();
    auto [stop, error] = std::from_chars(name.data(), end, score);
    // The whole remainder must be a number from 0 up, so "4b", "-1" or an empty rest gives 0. The
    // warning contains only the toggle's name, none of the player's input.
    if (name.empty() || error != std::errc() || stop != end || score < 0) {
        engine::Log::Warning("[Feedback] The toggle \"" + on.front()->GetName() + "\" names no score");
        return 0;
    }
    return score;
}

std::string FeedbackWindowController::AcceptedEmail(const std::string& text) {
    // Checked before matching, because the cost and stack use of std::regex can grow with the
    // length of the text.
    if (text.size() > MaxEmailLength) return {};
    // Static, so the pattern is compiled on the first call only.
    static const std::regex pattern(EmailRegex);
    return std::regex_match(text, pattern) ? text : std::string();
}

}  // namespace vg
