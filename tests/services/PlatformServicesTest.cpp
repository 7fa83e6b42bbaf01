// The desktop forms of remote configuration, crash reporting, attribution, device information
// and secure storage, and the rules they share with the Android forms.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/SystemLocale.h"
#include "services/crash/AttributionEvents.h"
#include "services/crash/CrashReporting.h"
#include "services/device/SecureStorage.h"
#include "services/device/VelkoDeviceInfo.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"

using namespace vg;
using engine::NativePlatform;

namespace {

// The embedded values, the default region and the plugin are shared by the whole process. SetUp
// swaps in a small table, and TearDown puts the saved one back so that other tests see the real
// values.
class RemoteConfigurationTest : public vg::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        saved = RemoteConfigurationManager::Embedded();
        RemoteConfigurationManager::Embedded() = {};
        // BR and br are two entries for one country on purpose, to show that look-ups ignore the
        // case of a country and merge its lists. The inner quotes of "extra" are part of the
        // value.
        RemoteConfigurationManager::Embedded()._countryBasedEmbeddedConfigurations = {
            {"GLOBAL", {{{"cross_app_video", "tavimo"}, {"flag", "TRUE"}, {"count", "12"}}}},
            {"BR", {{{"cross_app_video", "veskara"}}}},
            {"br", {{{"extra", "\"quoted\""}}}},
        };
        // With no plugin the manager counts as not initialised, whatever an earlier test did.
        RemoteConfigurationManager::UsePlugin(nullptr);
    }
    void TearDown() override {
        RemoteConfigurationManager::Embedded() = saved;
        RemoteConfigurationManager::DefaultRegion() = "GLOBAL";
        RemoteConfigurationManager::UsePlugin(nullptr);
        DataFolderTest::TearDown();
    }
    // The desktop plugin picks this file up during Init, so a test writes it first and then calls
    // Init again.
    void WriteRemote(const std::string& json) {
        std::ofstream(std::filesystem::path(dir) / "remote-config.json") << json;
    }
    EmbeddedRemoteConfiguration saved;
};

TEST_F(RemoteConfigurationTest, LookUpsFallBackAndNeverFail) {
    // Before Init: the embedded values.
    EXPECT_FALSE(RemoteConfigurationManager::IsInitialized());
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("cross_app_video"), "tavimo");
    // A key found nowhere gives the type's empty value, "" or false here, and raises nothing.
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("absent"), "");
    EXPECT_FALSE(RemoteConfigurationManager::GetPrimitiveParameter<bool>("absent"));
    // Init has to follow each change of region before the look-ups show it.
    RemoteConfigurationManager::DefaultRegion() = "AR";
    RemoteConfigurationManager::Init(NativePlatform::Desktop);
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("cross_app_video"), "tavimo")
        << "a country without values reads the GLOBAL ones";
    // Mixed case matches both entries, so cross_app_video comes from the first list and extra from
    // the second.
    RemoteConfigurationManager::DefaultRegion() = "Br";
    RemoteConfigurationManager::Init(NativePlatform::Desktop);
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("cross_app_video"), "veskara");
    // The surrounding quotes are removed when a text is read. The JSON checked below still has
    // them, escaped.
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("extra"), "quoted");
    EXPECT_TRUE(RemoteConfigurationManager::GetPrimitiveParameter<bool>("flag"))
        << "from GLOBAL, TRUE in capitals";
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<int>("count"), 12);
    EXPECT_EQ(RemoteConfigurationManager::Embedded().GetEmbeddedConfigurationJson("br"),
              R"({"cross_app_video":"veskara","extra":"\"quoted\""})")
        << "two lists of one country make one object";
}

TEST_F(RemoteConfigurationTest, TheDesktopReadsFetchedValuesFromTheDataFolder) {
    // Each value tries another rule: a text wrapped in quotes, a word that is not true, a text
    // that is no number, and a real JSON number.
    WriteRemote(R"({"cross_app_video":"\"off\"","flag":"yes","count":"many","number":7})");
    RemoteConfigurationManager::Init(NativePlatform::Desktop);
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("cross_app_video"), "off");
    // The embedded look-up passes over the fetched values even when the file has the key.
    EXPECT_EQ(RemoteConfigurationManager::GetEmbeddedPrimitiveParameter<std::string>("cross_app_video"),
              "tavimo");
    EXPECT_FALSE(RemoteConfigurationManager::GetPrimitiveParameter<bool>("flag")) << "only true is true";
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<int>("count"), 12)
        << "a text that does not convert falls back to the embedded value";
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<int>("number"), 7);
    // The flag is read during Init. The remote file still says "off", so getting "tavimo"
    // afterwards shows that the file was ignored.
    RemoteConfigurationManager::_forceEmbeddedConfiguration = true;
    RemoteConfigurationManager::Init(NativePlatform::Desktop);
    // Cleared at once because it is static: left on, it would also make the last Init skip the
    // broken file, and the final check would prove nothing.
    RemoteConfigurationManager::_forceEmbeddedConfiguration = false;
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("cross_app_video"), "tavimo");
    // A file that does not parse counts as having no fetched values, and look-ups go on with the
    // embedded ones.
    WriteRemote("not json");
    RemoteConfigurationManager::Init(NativePlatform::Desktop);
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("cross_app_video"), "tavimo");
}

TEST(RemoteConfigurationText, QuotesAndEscapes) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Only one outer pair of quotes comes off, and only when both ends have one: ""twice"" keeps
    // its inner pair, "open stays as it is, and a lone quote is not taken for both ends of a pair.
    for (const Case& c : {Case{R"("plain")", "plain"}, Case{R"(""twice"")", R"("twice")"},
                          Case{R"("open)", R"("open)"}, Case{"\"", "\""}, Case{"", ""}})
        EXPECT_EQ(*RemoteConfigurationManager::TryParseText(c.text), c.expected) << c.text;
    EmbeddedRemoteConfiguration embedded;
    // The key holds a quote and a backslash and the value a tab, the characters that would break
    // the JSON if they were written as they are.
    embedded._countryBasedEmbeddedConfigurations = {{"GLOBAL", {{{"a\"b\\c", "x\ty"}}}}};
    EXPECT_EQ(embedded.GetEmbeddedConfigurationJson("GLOBAL"), R"({"a\"b\\c":"x\ty"})");
    EXPECT_EQ(EmbeddedRemoteConfiguration{}.GetEmbeddedConfigurationJson("GLOBAL"), "{}");
    // The country does match here in spite of its case, so the null answer comes from the key
    // alone.
    EXPECT_EQ(embedded.GetConfiguration("A\"B\\C", "global"), nullptr) << "ids are compared with their case";
}

class CrashReportingTest : public vg::testing::DataFolderTest {};

TEST_F(CrashReportingTest, TheDesktopFormWritesOneLinePerCallFromAnyThread) {
    auto crash = CrashReportingPluginFactory::Create(NativePlatform::Desktop);
    // The title is the first line of the stack, "at A", and not the message. With the empty stack
    // of the next call there is no line to take, so the title is empty too.
    crash->LogException("boom", "at A\nat B");
    crash->LogException("empty", "");
    // The line is still written under this key, but with its value replaced. The plain key after
    // it shows that other values pass unchanged.
    crash->SetString("sessionToken", "tok-1");
    crash->SetString("world", "meadow");
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            // Each thread has its own plugin object, so a lock held inside one object would not
            // keep the lines apart. They have to stay whole across objects that write to the same
            // file.
            auto own = CrashReportingPluginFactory::Create(NativePlatform::Desktop);
            for (int i = 0; i < 50; ++i) own->Log("thread", std::to_string(t) + ":" + std::to_string(i));
        });
    // The file is complete only when all threads have ended, so it is read after the joins.
    for (auto& thread : threads) thread.join();
    const auto lines = Lines("crash.jsonl");
    // Four lines from the calls above and 400 from the threads. The first four were written before
    // any thread started, so their positions below are fixed.
    ASSERT_EQ(lines.size(), 4u + 8 * 50) << "every line whole, none lost";
    EXPECT_EQ(lines[0]["title"], "at A");
    EXPECT_EQ(lines[0]["stack"], "at A\nat B");
    EXPECT_EQ(lines[1]["title"], "");
    EXPECT_EQ(lines[2]["value"], "[redacted]");
    EXPECT_EQ(lines[3]["value"], "meadow");
    EXPECT_EQ(ICrashReportingPlugin::TitleOf("one line"), "one line");
}

TEST_F(CrashReportingTest, AttributionEventsGoToTheAnalyticsFile) {
    AttributionEventsManager::LogAdView(AdPlacementType::AdsReward, NativePlatform::Desktop);
    AttributionEventsManager::LogAdClick(AdPlacementType::Interstitial, NativePlatform::Desktop);
    const auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // The placement is written as its name, not as a number.
    EXPECT_EQ(lines[0]["adType"], "AdsReward");
    EXPECT_EQ(lines[0]["event"], "ad_view");
    EXPECT_EQ(lines[1]["event"], "ad_click");
}

// Changes environment variables through SetEnv, which notes the former value of each, so that
// TearDown can undo them all.
class DeviceTest : public vg::testing::DataFolderTest {
protected:
    void SetEnv(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // An empty optional means the variable was not set, which differs from being set to an
        // empty text. The value is copied because the pointer may not survive the setenv below.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    void TearDown() override {
        // Goes backwards because one variable can be saved several times. The first test sets TZ
        // five times, and only the oldest entry holds the original, so that one must be applied
        // last.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
        // Makes the C library take up the restored TZ before the next test.
        tzset();
        DataFolderTest::TearDown();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DeviceTest, ThePlainExtractorReadsTheEnvironment) {
    struct Case {
        const char* tz;
        const char* zone;
    };
    // The sign in TZ counts westward, so it comes out reversed. Half hours are cut towards zero:
    // 5:45 ahead gives 5, not 6, and 3:30 behind gives -3, not -4.
    for (const Case& c : {Case{"IST-5:30", "5"}, Case{"BRT3", "-3"}, Case{"UTC0", "0"}, Case{"NPT-5:45", "5"},
                          Case{"XXX3:30", "-3"}}) {
        SetEnv("TZ", c.tz);
        EXPECT_EQ(VelkoDeviceInfoExtractor::GetTimeZone(), c.zone) << c.tz;
    }
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both must be absent for LANG to decide.
    SetEnv("LC_ALL", nullptr);
    SetEnv("LC_MESSAGES", nullptr);
    SetEnv("LANG", "pt_BR.UTF-8");
    VelkoDeviceInfo info =
        VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor(NativePlatform::Desktop)->Extract();
    EXPECT_EQ(info.language, "pt");
    EXPECT_EQ(info.country, "BR");
    // The desktop form also names Android as its platform, and the id and system version are fixed
    // texts.
    EXPECT_EQ(info.platform, "ANDROID");
    EXPECT_EQ(info.systemVersion, "IDK");
    EXPECT_EQ(info.deviceId, "deviceId");
    // Compares only the beginning, up to the label of the application version, so the version
    // itself stays open.
    EXPECT_EQ(
        info.ToString().rfind("platform: ANDROID, system: Android, systemVersion: IDK, appVersion: ", 0), 0u);
    // The plain C locale names neither language nor country, so the defaults en and US stand in.
    // An encoding or a modifier such as @euro is cut off before the country is read.
    EXPECT_EQ(VelkoDeviceInfoExtractor::LanguageOf("C"), "en");
    EXPECT_EQ(VelkoDeviceInfoExtractor::CountryOf("C.UTF-8"), "US");
    EXPECT_EQ(VelkoDeviceInfoExtractor::CountryOf("de_AT@euro"), "AT");
}

// The extractor asks the platform's locale, not the environment: with none installed it answers
// the defaults, with another platform's form it answers that one.
TEST_F(DeviceTest, LanguageAndCountryComeFromTheInstalledLocale) {
    struct Case {
        const char* name;
        engine::SystemLocale::Source source;
        const char* language;
        const char* country;
    };
    const std::vector<Case> cases = {
        {"none installed", {}, "en", "US"},
        {"device locale", [] { return std::string("fr_CA"); }, "fr", "CA"},
    };
    // A decoy: if the extractor read the environment, the answers would be de and AT, which
    // neither case expects.
    SetEnv("LC_ALL", "de_AT.UTF-8");
    for (const Case& c : cases) {
        // SetSource hands back the source it replaces, which is kept so that it can be installed
        // again.
        engine::SystemLocale::Source desktop = engine::SystemLocale::SetSource(c.source);
        const std::string language = VelkoDeviceInfoExtractor::GetLanguage();
        const std::string country = VelkoDeviceInfoExtractor::GetCountry();
        // The former source returns before the expectations run, so a failed one cannot leave the
        // test's locale behind. Both answers were already copied.
        engine::SystemLocale::SetSource(std::move(desktop));
        EXPECT_EQ(language, c.language) << c.name;
        EXPECT_EQ(country, c.country) << c.name;
    }
}

TEST_F(DeviceTest, SecureStorageIsAnOwnerOnlyFileApartFromTheSettings) {
    {
        // The inner scope ends this object's life, so the next one has to get its values from the
        // file.
        auto storage = SecureStorageFactory::CreateSecureStorage(NativePlatform::Desktop);
        // A missing key reads as an empty text, the same as after a removal.
        EXPECT_EQ(storage->Get("token"), "");
        storage->Set("token", "t-1");
        storage->Set("other", "o");
        EXPECT_EQ(storage->Get("token"), "t-1");
        storage->Sync();
    }
    struct stat info {};
    ASSERT_EQ(::stat(SecureFileStorage::Path().c_str(), &info), 0);
    // Masks off the file type bits. What remains must be read and write for the owner and nothing
    // for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    {
        auto storage = SecureStorageFactory::CreateSecureStorage(NativePlatform::Desktop);
        EXPECT_EQ(storage->Get("token"), "t-1") << "read back after a restart";
        storage->Remove("token");
    }
    // Again a new object, so this shows that the removal reached the file, although Sync was not
    // called after it. The other key must survive that rewrite.
    EXPECT_EQ(SecureStorageFactory::CreateSecureStorage(NativePlatform::Desktop)->Get("token"), "");
    EXPECT_EQ(SecureStorageFactory::CreateSecureStorage(NativePlatform::Desktop)->Get("other"), "o");
    // Has to stand before the plain storage is used below, since that one does write a setting
    // called "token".
    EXPECT_FALSE(engine::Settings::HasKey("token")) << "never the stored settings";

    InsecureStorage plain;
    plain.Set("token", "t-2");
    plain.Remove("token");
    // Get cannot tell a removed key from an empty one here. Only HasKey shows that the key is
    // still present.
    EXPECT_EQ(plain.Get("token"), "");
    EXPECT_TRUE(engine::Settings::HasKey("token")) << "the plain form leaves an empty text behind";
}

}  // namespace

namespace {

// On a device without the plugins (here: the desktop registry holds no class), every Android
// form reports its failure and lets the caller go on.
TEST(AndroidFormsWithoutTheirClasses, NeverStopTheCaller) {
    // The whole sequence is one statement, so an exception from any step fails the test. Reads
    // answer with an empty text or no value, while the embedded parameters still work because they
    // do not need the platform's class.
    EXPECT_NO_THROW({
        auto crash = CrashReportingPluginFactory::Create(NativePlatform::Android);
        crash->LogException("boom", "at A");
        crash->Log("tag", "line");
        auto storage = SecureStorageFactory::CreateSecureStorage(NativePlatform::Android);
        EXPECT_EQ(storage->Get("token"), "");
        storage->Set("token", "t");
        storage->Sync();
        auto info = VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor(NativePlatform::Android)
                        ->Extract();
        EXPECT_EQ(info.platform, "ANDROID");
        auto remote = RemoteConfigurationPluginFactory::Create(NativePlatform::Android);
        RemoteConfigurationInitializationParameters parameters;
        parameters.EmbeddedConfigurations = EmbeddedRemoteConfiguration::Default();
        parameters.CountryCode = "GLOBAL";
        remote->Init(parameters);
        EXPECT_EQ(remote->GetParameterText("cross_app_video"), std::nullopt);
        EXPECT_EQ(remote->GetEmbeddedParameterText("cross_app_video"), "off");
    });
    // The attribution bridge's calls raise, as the bridge's calls do: its callers decide.
    EXPECT_THROW(AttributionEventsManager::LogAdView(AdPlacementType::Banner, NativePlatform::Android),
                 engine::NativeCallError);
}

}  // namespace
