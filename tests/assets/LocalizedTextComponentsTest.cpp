/*
 * Checks how localized strings reach text elements: through components holding pairs of element
 * and key, through a single field updated by hand, and through a component that stores its own
 * language. The fixture forces Portuguese and activates a provider over a two-language table, so
 * expected texts come from the second column unless a test changes the language. The pair
 * components fill their elements during the first runtime step, so the tests assign the pairs
 * before stepping.
 */
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "assets/localization/LocalizeRichText.h"
#include "assets/localization/LocalizeTextField.h"
#include "assets/localization/LocalizedField.h"
#include "assets/localization/LocationProvider.h"
#include "assets/localization/SystemLanguage.h"
#include "assets/localization/TextLocalization.h"
#include "engine/core/Runtime.h"

using vg::TextElement;

namespace {

class LocalizedTextComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        vg::SystemLanguage::SetOverride(vg::SystemLanguageKind::Portuguese);
        auto data = std::make_shared<vg::LocalizationData>();
        data->AddLanguages({"en", "pt"});
        data->AddEntry("TitleKey", {"Title", "Título"});
        // The table stores a backslash followed by the letter n, not a line break. The first test
        // expects a real line break in the element, so the text is converted on its way there.
        data->AddEntry("TwoLinesKey", {"one\\ntwo", "um\\ndois"});
        auto* entity = engine::Entity::Create("LocationProvider");
        // Kept inactive until the table is assigned, so that whatever the provider does on
        // activation already finds its data.
        entity->SetActive(false);
        provider = entity->AddComponent<vg::LocationProvider>();
        provider->_localizationData = data;
        entity->SetActive(true);
    }
    // The override is set through a static call and would outlast the fixture, so it is dropped
    // after each test.
    void TearDown() override { vg::SystemLanguage::SetOverride(std::nullopt); }

    static TextElement* MakeText(const char* name) {
        return engine::Entity::Create(name)->AddComponent<TextElement>();
    }

    engine::Runtime rt;
    vg::LocationProvider* provider = nullptr;
};

}  // namespace

TEST_F(LocalizedTextComponentsTest, LocalizeTextFieldFillsItsPairsBeforeTheFirstFrame) {
    auto* title = MakeText("title");
    auto* body = MakeText("body");
    auto* gone = MakeText("gone");
    auto* fields = engine::Entity::Create("window")->AddComponent<vg::LocalizeTextField>();
    fields->_localizationFields = {{title, "TitleKey"}, {gone, "TitleKey"}, {body, "TwoLinesKey"}};
    // Destroyed after the pairs were stored, so the middle pair refers to a removed element. Live
    // pairs on both sides show that the fill goes on past it.
    rt.DestroyImmediate(&gone->GetEntity());
    assettest::LogCapture log;
    EXPECT_EQ(title->text, "");
    rt.Step(1 / 60.f);
    EXPECT_EQ(title->text, "Título");
    EXPECT_EQ(body->text, "um\ndois");
    EXPECT_TRUE(log.Has("[LocalizeTextField] Object is null from key: TitleKey"));
}

TEST_F(LocalizedTextComponentsTest, LocalizeRichTextUsesTheCurrentLanguage) {
    vg::SystemLanguage::SetOverride(vg::SystemLanguageKind::English);
    // The provider was activated under Portuguese. Resolving again makes it take up the English
    // override set just above.
    provider->ResolveLanguage();
    auto* text = MakeText("rich");
    auto* rich = engine::Entity::Create("panel")->AddComponent<vg::LocalizeRichText>();
    rich->_localizationFields = {{text, "TitleKey"}};
    rt.Step(1 / 60.f);
    EXPECT_EQ(text->text, "Title");
}

TEST_F(LocalizedTextComponentsTest, LocalizedFieldSkipsARemovedElementAndKeepsTheOthers) {
    vg::LocalizedField kept, removed;
    auto* keptText = MakeText("kept");
    auto* removedText = MakeText("removed");
    kept._textField = keptText;
    kept._localizationKey = "TitleKey";
    removed._textField = removedText;
    removed._localizationKey = "TwoLinesKey";
    rt.DestroyImmediate(&removedText->GetEntity());
    assettest::LogCapture log;
    removed.UpdateLocalizedText(*provider);
    kept.UpdateLocalizedText(*provider);
    EXPECT_EQ(keptText->text, "Título");
    EXPECT_TRUE(log.Has("[LocalizedField] Object is null from key: TwoLinesKey"));
}

TEST_F(LocalizedTextComponentsTest, TextLocalizationUsesItsStoredLanguageWhenCreated) {
    struct Case {
        const char* language;
        const char* shown;
    };
    // The provider stays on Portuguese throughout, so "en" giving "Title" shows that the stored
    // language wins. "fr" has no column in the table and yields the not-found message instead of
    // another language's text.
    for (const Case& c : std::vector<Case>{
             {"en", "Title"}, {"pt", "Título"}, {"fr", "Localization entry: TitleKey Not Found"}}) {
        auto* entity = engine::Entity::Create("label");
        // The key must be set before activation, because the text is expected right after it,
        // without a frame step.
        entity->SetActive(false);
        auto* text = entity->AddComponent<TextElement>();
        entity->AddComponent<vg::TextLocalization>()->_key = vg::LocalizedText("TitleKey", c.language);
        entity->SetActive(true);
        EXPECT_EQ(text->text, c.shown) << c.language;
    }
}

TEST(LocalizedText, WithoutAProviderTheTextIsEmpty) {
    engine::Runtime rt;
    EXPECT_EQ(vg::LocalizedText("TitleKey", "en").Value(), "");
}
