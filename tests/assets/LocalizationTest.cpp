/*
 * Checks how a device's system language and region answer select the texts a LocationProvider
 * returns, and how the tables, the value types and the shipped data behave. Most tests build a
 * provider through the fixture, which sets a language override, supplies sample texts and a fixed
 * region, and then activates the entity. The override, the locale source and the embedded data
 * path are shared by the whole process, so tests that change them put them back. Misses come back
 * as a readable text plus a log line, not as exceptions, whereas an unsupported region throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "assets/localization/EmbeddedLocalization.h"
#include "assets/localization/Language.h"
#include "assets/localization/LocationProvider.h"
#include "assets/localization/Region.h"
#include "assets/localization/SystemLanguage.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemLocale.h"

using vg::LocationProvider;
using vg::SystemLanguageKind;

namespace {

// Gives the same region code at each call. An empty code means no answer, and the provider then
// goes by the system language.
class FixedRegion : public vg::IRegionResolver {
public:
    explicit FixedRegion(std::string code) : _code(std::move(code)) {}
    std::string RetrieveDeviceLocationCode() override { return _code; }

private:
    std::string _code;
};

std::shared_ptr<vg::LocalizationData> SampleTexts() {
    auto data = std::make_shared<vg::LocalizationData>();
    // Has to come before the entries: the texts of an entry are matched to the languages by
    // position, so index 0 is "en" and index 1 is "pt". Calling it again drops the entries.
    data->AddLanguages({"en", "pt"});
    data->AddEntry("OkKey", {"OK", "Certo"});
    // The doubled backslash puts a backslash and the letter n into the text, not a line break; the
    // look-up turns the pair into a real one.
    data->AddEntry("TwoLines", {"first\\nsecond", "primeira\\nsegunda"});
    data->AddEntry("OnlyFallback", {"fallback", "reserva"});
    data->AddEntry("Repeated", {"old", "velho"});
    // A repeated key is accepted, and the later texts win.
    data->AddEntry("Repeated", {"new", "novo"});
    // Authored by hand with a text missing: skipped when the tables are built.
    data->_data.push_back({"Short", {"only english"}});
    return data;
}

class LocalizationTest : public ::testing::Test {
protected:
    // The override outlives the provider, so without this a later test would still see the last
    // language set here.
    void TearDown() override { vg::SystemLanguage::SetOverride(std::nullopt); }

    // A provider created on a device with that system language and region answer.
    LocationProvider* Make(SystemLanguageKind language, std::string region = {},
                           std::shared_ptr<vg::LocalizationData> data = SampleTexts()) {
        vg::SystemLanguage::SetOverride(language);
        auto* entity = engine::Entity::Create("LocationProvider");
        // The entity stays inactive while the component is filled in, so that activation at the
        // end finds both the texts and the region resolver in place.
        entity->SetActive(false);
        auto* provider = entity->AddComponent<LocationProvider>();
        provider->_localizationData = std::move(data);
        provider->SetRegionResolver(std::make_unique<FixedRegion>(std::move(region)));
        entity->SetActive(true);
        return provider;
    }

    engine::Runtime rt;
};

}  // namespace

TEST_F(LocalizationTest, RegionAndLanguageFollowTheDevice) {
    struct Case {
        SystemLanguageKind system;
        const char* plugin;
        const char* region;
        const char* language;
        const char* ok;
    };
    // With no region answer, Portuguese leads to BR and the other languages to US. The third row
    // shows that an answer changes the region and leaves the language alone: an English device in
    // BR still gets "OK".
    const std::vector<Case> cases = {
        {SystemLanguageKind::Portuguese, "", "BR", "pt", "Certo"},
        {SystemLanguageKind::German, "", "US", "en", "OK"},
        {SystemLanguageKind::English, "BR", "BR", "en", "OK"},
        // No table for these: the English texts, never the miss text.
        {SystemLanguageKind::French, "", "US", "en", "OK"},
        {SystemLanguageKind::Spanish, "", "US", "en", "OK"},
        {SystemLanguageKind::Unknown, "", "US", "en", "OK"},
    };
    for (const auto& c : cases) {
        auto* provider = Make(c.system, c.plugin);
        EXPECT_EQ(provider->GetRegion(), c.region) << c.language;
        EXPECT_EQ(provider->GetLanguage(), c.language) << c.region;
        EXPECT_EQ(provider->GetLocalizedString("OkKey"), c.ok);
        // Removes the provider before the next case builds its own; the pointer must not be used
        // after this.
        rt.DestroyImmediate(&provider->GetEntity());
    }
}

TEST_F(LocalizationTest, ResolvingAgainTakesEffectForTheNextLookUp) {
    auto* provider = Make(SystemLanguageKind::English, "US");
    EXPECT_EQ(provider->GetLocalizedString("OkKey"), "OK");
    vg::SystemLanguage::SetOverride(SystemLanguageKind::Portuguese);
    // Reads the system language again; the provider already holds the tables for both languages,
    // so it needs no new data.
    provider->ResolveLanguage();
    EXPECT_EQ(provider->GetLocalizedString("OkKey"), "Certo");
    EXPECT_EQ(provider->GetRegion(), "US");  // settled once
}

TEST_F(LocalizationTest, TextsAreLookedUpWithTheLineBreakRule) {
    auto* provider = Make(SystemLanguageKind::English);
    EXPECT_EQ(provider->GetLocalizedString("TwoLines"), "first\nsecond");
    EXPECT_EQ(provider->GetString("pt", "TwoLines"), "primeira\nsegunda");
    EXPECT_EQ(provider->GetString("en", "Repeated"), "new");
    // The third argument is a second key, tried when the first has no text in that language. The
    // next line shows that it is ignored when the first key is found.
    EXPECT_EQ(provider->GetString("pt", "Missing", "OnlyFallback"), "reserva");
    EXPECT_EQ(provider->GetString("pt", "OkKey", "OnlyFallback"), "Certo");
    EXPECT_TRUE(provider->StringKeyExists("en", "OkKey"));
    // Asking about a language without a table gives false and does not turn to English.
    EXPECT_FALSE(provider->StringKeyExists("fr", "OkKey"));
    EXPECT_EQ(LocationProvider::GetDefaultRegion(), "GLOBAL");
}

TEST_F(LocalizationTest, MissesLogAndReturnTheMissText) {
    auto* provider = Make(SystemLanguageKind::English);
    assettest::LogCapture log;
    EXPECT_EQ(provider->GetLocalizedString("Nope"), "Localization entry: Nope Not Found");
    // A language named by the caller gets no English fallback, unlike a device language without a
    // table, which is settled as "en" beforehand.
    EXPECT_EQ(provider->GetString("fr", "OkKey"), "Localization entry: OkKey Not Found");
    // An empty key is treated as an ordinary miss, which leaves two spaces in the text.
    EXPECT_EQ(provider->GetLocalizedString(""), "Localization entry:  Not Found");
    EXPECT_EQ(log.Count("[TZGames.Localization.LocationProvider] Localization entry: Nope error - ",
                        engine::LogType::Error),
              1);
    EXPECT_EQ(
        log.Count("Localization entry: OkKey error - no table for language \"fr\"", engine::LogType::Error),
        1);
}

TEST_F(LocalizationTest, AnEntryWithMissingTextsIsSkippedWithALogLine) {
    // The capture has to start before the provider is made, because the warning is written while
    // its tables are built.
    assettest::LogCapture log;
    auto* provider = Make(SystemLanguageKind::Portuguese);
    EXPECT_EQ(
        log.Count("Localization entry: Short has 1 texts for 2 languages, skipped", engine::LogType::Warning),
        1);
    // The whole entry is dropped, including the English text it did have.
    EXPECT_FALSE(provider->StringKeyExists("en", "Short"));
    EXPECT_EQ(provider->GetLocalizedString("OkKey"), "Certo");
}

TEST_F(LocalizationTest, AProviderWithoutDataAnswersTheMissText) {
    // Without data there is no Portuguese table to choose, so the language settles on "en" and
    // look-ups give the miss text.
    auto* provider = Make(SystemLanguageKind::Portuguese, "", nullptr);
    EXPECT_EQ(provider->GetLanguage(), "en");
    EXPECT_EQ(provider->GetLocalizedString("OkKey"), "Localization entry: OkKey Not Found");
}

TEST(LocalizationData, AddEntryKeepsOnlyCompleteEntries) {
    assettest::LogCapture log;
    vg::LocalizationData data;
    data.AddLanguages({"en", "pt"});
    EXPECT_TRUE(data.AddEntry("A", {"a", "á"}));
    EXPECT_FALSE(data.AddEntry("B", {"b"}));
    // Too many texts are refused just like too few; each refusal returns false, logs one error and
    // leaves the data as it was.
    EXPECT_FALSE(data.AddEntry("C", {"c", "c", "c"}));
    EXPECT_EQ(data.Data().size(), 1u);
    EXPECT_EQ(log.Count("Trying to add wrong entry.", engine::LogType::Error), 2);
    // Setting the languages again empties the entries, whose texts were matched to the old list by
    // position.
    data.AddLanguages({"en"});
    EXPECT_TRUE(data.Data().empty());
    EXPECT_EQ(data.LocalizationCollectionPath(), "LocalizationCollectionPath");
}

TEST(LanguageAndRegion, NamesValuesAndRefusals) {
    EXPECT_EQ(vg::Language::FromString("pt").Culture(), "pt-BR");
    // An unknown language quietly becomes English, and so does a number outside the range such as
    // 7. Regions are stricter and throw in both situations.
    EXPECT_EQ(vg::Language::FromString("fr"), vg::Language::English());
    EXPECT_EQ(vg::Language::FromInt(1), vg::Language::Portuguese());
    EXPECT_EQ(vg::Language::FromInt(7), vg::Language::English());
    EXPECT_EQ(vg::Language::GetLanguage(vg::Language::Portuguese()), "Portuguese");
    EXPECT_EQ(vg::Region::FromString("US"), vg::Region::UnitedStates());
    EXPECT_EQ(vg::Region::FromInt(0).Name(), "BR");
    try {
        // Caught by hand instead of with EXPECT_THROW because the message is checked too.
        vg::Region::FromString("FR");
        ADD_FAILURE() << "no exception";
    } catch (const vg::RegionNotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Error - the region \"FR\" is not supported.");
    }
    EXPECT_THROW(vg::Region::FromInt(2), vg::RegionNotSupportedException);
    EXPECT_THROW(vg::Region::FromInt(-1), vg::RegionNotSupportedException);
}

TEST(SystemLanguage, LocaleNamesMapToLanguages) {
    EXPECT_EQ(vg::SystemLanguage::FromLocaleName("pt_BR.UTF-8"), SystemLanguageKind::Portuguese);
    EXPECT_EQ(vg::SystemLanguage::FromLocaleName("fr_FR"), SystemLanguageKind::French);
    EXPECT_EQ(vg::SystemLanguage::FromLocaleName("en_US.UTF-8"), SystemLanguageKind::English);
    // "C" names no language and gives Unknown, while "ja" is a language without a kind of its own
    // here and gives Other.
    EXPECT_EQ(vg::SystemLanguage::FromLocaleName("C.UTF-8"), SystemLanguageKind::Unknown);
    EXPECT_EQ(vg::SystemLanguage::FromLocaleName("ja_JP"), SystemLanguageKind::Other);
}

// The current language follows the platform's locale; a platform without one gives Unknown.
TEST(SystemLanguage, CurrentFollowsTheInstalledLocale) {
    struct Case {
        const char* name;
        engine::SystemLocale::Source source;
        SystemLanguageKind expected;
    };
    const std::vector<Case> cases = {
        {"none installed", {}, SystemLanguageKind::Unknown},
        {"device locale", [] { return std::string("es_MX"); }, SystemLanguageKind::Spanish},
    };
    for (const Case& c : cases) {
        // SetSource hands back the source it replaces. It is put back before the expectation, so
        // the platform's own source is in place again whatever the result.
        engine::SystemLocale::Source desktop = engine::SystemLocale::SetSource(c.source);
        const SystemLanguageKind current = vg::SystemLanguage::Current();
        engine::SystemLocale::SetSource(std::move(desktop));
        EXPECT_EQ(current, c.expected) << c.name;
    }
}

// The shipped table: every key has a non-empty text in every supported language.
TEST(ShippedTexts, EveryKeyHasEnglishAndPortugueseTexts) {
    engine::DataFolders::SetEmbeddedDataPath(VG_EMBEDDED_DATA_DIR);
    std::string error;
    auto data = vg::EmbeddedLocalization::Load(error);
    // Reset straight after loading and ahead of the ASSERT, which leaves the test on failure and
    // would otherwise keep the changed path for later tests.
    engine::DataFolders::ResetToDefaults();
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->SupportedLanguages(), (std::vector<std::string>{"en", "pt"}));
    std::set<std::string> keys;
    for (const auto& entry : data->Data()) {
        // The second part of insert's result is false for a key already in the set. The provider
        // would accept a repeat and use the later texts, so a duplicate in the shipped table would
        // go unnoticed without this.
        EXPECT_TRUE(keys.insert(entry.Key()).second) << "repeated " << entry.Key();
        // Two texts, one for each language checked above; a wrong number ends the test at that
        // entry.
        ASSERT_EQ(entry.Value().size(), 2u) << entry.Key();
        for (const auto& text : entry.Value()) EXPECT_FALSE(text.empty()) << entry.Key();
    }
    // These keys have to exist in the shipped table, so removing or renaming one there fails here
    // by name.
    for (const char* key :
         {"OkKey", "ErrorPopupTitleKey", "ErrorPopupDescriptionKey", "ConnectionPopupDescriptionKey",
          "EmailAccountTitleKey", "FeedbackThanksTitleKey", "FeedbackThanksDescriptionKey",
          "LogoutPopupTitleKey", "LogoutPopupDescriptionKey", "ReviewPopupYesButtonKey",
          "ReviewPopupNoButtonKey", "UpdatePopupTitleKey", "UpdatePopupMessageKey",
          "UpdatePopupUpdateButtonKey", "UpdatePopupLaterButtonKey"})
        EXPECT_TRUE(keys.count(key)) << key;
}
