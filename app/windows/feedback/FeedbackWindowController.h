#pragma once
// Collects two scores (how much the player likes the game, and whether they would recommend it),
// an e-mail address and a comment, and sends them as the "feedback" analytics event. The e-mail
// and the comment are the player's own words and address: they go into the event and nowhere
// else, never into a log line.

#include <string>

#include "app/navigation/WindowController.h"
#include "app/navigation/intents/FeedbackWindowIntent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ToggleGroup.h"

namespace vg {

class FeedbackWindowController : public TypedWindowController<FeedbackWindowIntent> {
public:
    static constexpr const char* AvaliationToggleSubstring = "AvaliationToggle";
    static constexpr const char* RecommendationToggleSubstring = "RecommendationToggle";
    static constexpr const char* FeedbackFromSendButton = "From_Send_Button";
    static constexpr int MinRateForReview = 9;
    static constexpr const char* EmailRegex =
        R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)";
    // No address is longer; a longer text is not matched at all.
    static constexpr size_t MaxEmailLength = 254;

    static constexpr const char* ThanksTitleKey = "FeedbackThanksTitleKey";
    static constexpr const char* ThanksTextKey = "FeedbackThanksDescriptionKey";
    static constexpr const char* ThanksButtonKey = "OkKey";

    // Configured.
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _sendButton;
    engine::Ref<engine::InputField> _inputEmail;
    engine::Ref<engine::InputField> _inputMsg;
    // One toggle per score, named "AvaliationToggle" or "RecommendationToggle" and the score.
    engine::Ref<engine::ToggleGroup> _avaliationToggleGroup;
    engine::Ref<engine::ToggleGroup> _recommendationToggleGroup;

    WindowId Id() const override { return WindowId::FeedbackWindow; }
    void Setup(std::shared_ptr<WindowNavigationIntent> intent) override;

    void SendFeedbackHandler() { SendFeedback(FeedbackFromSendButton); }
    void SendFeedback(const std::string& extraInfo);
    bool HaveSomeInput() const;
    void UpdateTogglesValues();
    int GetAvaliation() const;
    int GetRecommendation() const;
    // True when the two scores together reach MinRateForReview.
    bool HaveRatingForReview();
    void Back();

    // The address when it is one, else the empty text.
    static std::string AcceptedEmail(const std::string& text);
    // The score in the name of the group's first toggle that is on; 0 when none is on or its
    // name carries no score.
    static int ScoreOf(const engine::ToggleGroup* group, const std::string& prefix);

    // The values of the last sending.
    const std::string& Email() const { return _email; }
    const std::string& Message() const { return _message; }
    int Avaliation() const { return _avaliation; }
    int Recommendation() const { return _recommendation; }

private:
    void ShowThanks();

    std::string _email;
    std::string _message;
    int _avaliation = 0;
    int _recommendation = 0;
};

}  // namespace vg
