// The feedback window: what it sends for each mix of scores, e-mail and comment, the thanks
// pop-up that takes its place, and the scores read from the toggles' names.

#include <string>
#include <vector>

#include "app/navigation/intents/FeedbackWindowIntent.h"
#include "app/windows/GenericModalController.h"
#include "app/windows/ShellTexts.h"
#include "app/windows/feedback/FeedbackWindowController.h"
#include "engine/ui/Toggle.h"
#include "tests/app/settings/SettingsFixture.h"
#include "tests/support/LogCapture.h"

namespace vg::testing {
namespace {

using F = FeedbackWindowController;

// OpenFeedback has to run first in a test: the other helpers work on the window it stored, and
// calling it again moves them to the newly opened one.
class FeedbackWindowTest : public SettingsFixture {
protected:
    F* OpenFeedback() {
        // Open yields null when the focused view is of another type, so callers assert the result
        // before touching the window.
        window = Open<F>(std::make_shared<FeedbackWindowIntent>(0, 0));
        return window;
    }
    // The toggle of `score` in the group of `prefix`; 0 leaves the group as it is.
    engine::Toggle* ToggleOf(const char* prefix, int score) {
        // For a prefix P and score 4 the path is Card/PGroup/P4. Renaming a toggle or its group
        // therefore makes this lookup return null.
        engine::Entity* e = window->GetEntity().Find(std::string("Card/") + prefix + "Group/" + prefix +
                                                     std::to_string(score));
        return e ? e->GetComponent<engine::Toggle>() : nullptr;
    }
    void Choose(const char* prefix, int score) {
        // A score of 0 in a case stands for a group the player never touched, so no toggle is
        // looked up.
        if (score == 0) return;
        engine::Toggle* toggle = ToggleOf(prefix, score);
        // A fatal assertion leaves only this helper, which must return void for it; the calling
        // test goes on to its next line.
        ASSERT_NE(toggle, nullptr) << prefix << score;
        toggle->SetIsOn(true);
    }
    std::vector<RecordedEvent> Sent() const {
        std::vector<RecordedEvent> out;
        // Picks events by name, so anything else recorded in the shared list doesn't disturb the
        // counts.
        for (const auto& e : *analytics)
            if (e.name == "feedback") out.push_back(e);
        return out;
    }

    F* window = nullptr;
};

TEST_F(FeedbackWindowTest, SendsWhatWasGivenAndThanks) {
    // The address typed and the address expected in the event are kept apart, because a rejected
    // one is sent as empty text while the rest still goes out.
    struct Case {
        const char* name;
        int like, recommend;
        std::string email, comment;
        bool sent;
        std::string sentEmail;
    };
    // 250 letters plus the 12 characters of the domain part make 262.
    const std::string longAddress = std::string(250, 'a') + "@example.com";
    // One score or a comment is enough to send; an e-mail alone is not. A bad address never blocks
    // the sending.
    const std::vector<Case> cases = {
        {"everything", 4, 5, "parent@example.com", "I built a castle", true, "parent@example.com"},
        {"only a comment", 0, 0, "", "More blocks please", true, ""},
        {"only one score", 3, 0, "", "", true, ""},
        {"a domain without a dot", 2, 2, "parent@example", "Hello", true, ""},
        {"an address by number", 0, 1, "parent@192.168.0.1", "", true, "parent@192.168.0.1"},
        {"an address longer than the field takes", 1, 1, longAddress, "x", true, ""},
        {"nothing at all", 0, 0, "", "", false, ""},
        {"only an e-mail", 0, 0, "parent@example.com", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so events left from the case before would break the count
        // of exactly one.
        analytics->clear();
        ASSERT_NE(OpenFeedback(), nullptr);
        Choose(F::AvaliationToggleSubstring, c.like);
        Choose(F::RecommendationToggleSubstring, c.recommend);
        window->_inputEmail->SetText(c.email);
        window->_inputMsg->SetText(c.comment);
        Press(window->_sendButton);
        Settle();
        const auto sent = Sent();
        if (!c.sent) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(nav->GetCurrentViewName(), "FeedbackWindow") << "no thanks pop-up";
            // With nothing sent the window stays open, so the case closes it itself and the next
            // one starts with no window on the stack.
            nav->CloseAllWindows();
            Settle();
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        const RecordedEvent& e = sent[0];
        EXPECT_EQ(e.flags, 1);
        EXPECT_EQ(e.revision, 1);
        // Scores travel as text, and a group left alone is sent as "0" rather than left out.
        EXPECT_EQ(e.Get("avaliation"), std::to_string(c.like));
        EXPECT_EQ(e.Get("recommendation"), std::to_string(c.recommend));
        EXPECT_EQ(e.Get("userEmail"), c.sentEmail);
        EXPECT_EQ(e.Get("comment"), c.comment);
        EXPECT_EQ(e.Get("feedbackType"), "From_Send_Button");

        // The thanks pop-up took the feedback window's place; its one button closes it.
        auto* thanks = Focused<GenericModalController>();
        ASSERT_NE(thanks, nullptr);
        // One entry shows a replacement; a pop-up laid over the feedback window would make it two.
        EXPECT_EQ(nav->SceneStack().back()->WindowNavigationIntents().size(), 1u);
        EXPECT_EQ(thanks->_title->text, ShellTexts::Get("FeedbackThanksTitleKey"));
        EXPECT_EQ(thanks->_text->text, ShellTexts::Get("FeedbackThanksDescriptionKey"));
        EXPECT_EQ(thanks->_firstButtonText->text, ShellTexts::Get("OkKey"));
        EXPECT_EQ(thanks->Intent()->IconType(), AlertIcon::AlertType::SUCCESS);
        EXPECT_FALSE(thanks->HasSecondButton());
        // With the close button hidden and no second button, the first button is the one control
        // left to press.
        EXPECT_FALSE(thanks->_closeButton->GetEntity().ActiveSelf());
        Press(thanks->_firstButton);
        Settle();
        EXPECT_FALSE(nav->HasSomeWindowOnStack());
    }
}

// The pattern matcher recurses per character: a pasted text of some hundred thousand characters
// would exhaust the stack, so no text longer than an address is matched at all.
TEST(FeedbackEmail, ATextFarLongerThanAnAddressIsNotAnAddress) {
    EXPECT_EQ(F::AcceptedEmail(std::string(200000, 'a') + "@example.com"), "");
    // The domain part takes 12 characters, so this address is exactly MaxEmailLength long. The
    // limit is inclusive: this one is accepted, and one more letter turns the result empty.
    const std::string longest = std::string(F::MaxEmailLength - 12, 'a') + "@example.com";
    EXPECT_EQ(F::AcceptedEmail(longest), longest);
    EXPECT_EQ(F::AcceptedEmail("a" + longest), "");
}

TEST_F(FeedbackWindowTest, ThePlayersWordsAreNeverLogged) {
    // Capturing starts before the window opens, so lines logged while opening, typing and sending
    // are all searched.
    vgtest::LogCapture log;
    ASSERT_NE(OpenFeedback(), nullptr);
    Choose(F::AvaliationToggleSubstring, 5);
    window->_inputEmail->SetText("parent@example.com");
    window->_inputMsg->SetText("my name is Sam");
    Press(window->_sendButton);
    Settle();
    // Shows that the sending really ran; without it the missing log lines would prove nothing.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(log.Has("parent@example.com"));
    EXPECT_FALSE(log.Has("my name is Sam"));
}

TEST_F(FeedbackWindowTest, ScoresComeFromTheNamesOfTheToggles) {
    ASSERT_NE(OpenFeedback(), nullptr);
    EXPECT_EQ(window->GetAvaliation(), 0) << "none on";
    Choose(F::AvaliationToggleSubstring, 4);
    Choose(F::RecommendationToggleSubstring, 2);
    EXPECT_EQ(window->GetAvaliation(), 4);
    EXPECT_EQ(window->GetRecommendation(), 2);
    Choose(F::AvaliationToggleSubstring, 3);
    EXPECT_EQ(window->GetAvaliation(), 3) << "the group keeps one on";

    // A toggle whose name carries no score counts as none, with a warning, and sending still works.
    vgtest::LogCapture log;
    // Fetched before the renaming, since ToggleOf searches by name and would no longer find it.
    engine::Toggle* three = ToggleOf(F::AvaliationToggleSubstring, 3);
    ASSERT_NE(three, nullptr);
    // In turn: no suffix, a letter, a negative number, and a number beyond the 2147483647 a 32-bit
    // int holds.
    for (const char* name : {"AvaliationToggle", "AvaliationToggleX", "AvaliationToggle-2", "AvaliationToggle99999999999"}) {
        SCOPED_TRACE(name);
        three->GetEntity().SetName(name);
        EXPECT_EQ(window->GetAvaliation(), 0);
    }
    // Four reads give four warnings. Counted before Send is pressed, because another read of the
    // misnamed toggle could add one.
    EXPECT_EQ(log.Count("names no score", engine::LogType::Warning), 4);
    Press(window->_sendButton);
    // The event is already there when the click returns, so no Settle is needed before looking.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].Get("avaliation"), "0");
    EXPECT_EQ(Sent()[0].Get("recommendation"), "2");
}

TEST_F(FeedbackWindowTest, ARatingForReviewIsAtLeastNineTogether) {
    struct Case {
        int like, recommend;
        bool forReview;
    };
    // The sums are 9, 10, 8 and 5: the first two reach nine, while a top score in one group alone
    // does not.
    for (const Case c : {Case{4, 5, true}, Case{5, 5, true}, Case{4, 4, false}, Case{5, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.like << "+" << c.recommend);
        ASSERT_NE(OpenFeedback(), nullptr);
        Choose(F::AvaliationToggleSubstring, c.like);
        Choose(F::RecommendationToggleSubstring, c.recommend);
        EXPECT_EQ(window->HaveRatingForReview(), c.forReview);
        nav->CloseAllWindows();
        Settle();
    }
}

TEST_F(FeedbackWindowTest, CloseGoesBackWithoutSending) {
    ASSERT_NE(OpenFeedback(), nullptr);
    // A comment alone would be enough for Send, so the empty event list shows that closing
    // discards it.
    window->_inputMsg->SetText("unsent");
    Press(window->_closeButton);
    Settle();
    EXPECT_FALSE(nav->HasSomeWindowOnStack());
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vg::testing
