// The two loggers (what each merges, refuses and writes), the library's and the game's events.

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "services/events/GameEvents.h"
#include "services/events/LibraryEvents.h"

using namespace vg;
using engine::NativePlatform;

namespace {

// Sends events through the two loggers and reads back the lines they append to analytics.jsonl,
// one for each event accepted. Track takes the defaults by reference and may change them, so the
// order in which loggers share one set matters. The remaining groups need no data folder: they
// build events and look directly at names, revisions and parameters, where each encoded value is a
// small JSON text holding a type and its data as a string.
class LoggersTest : public vg::testing::DataFolderTest {};

// Each entry tests one merge rule: userId collides with the event's own value, currentScreen
// exists only here, and deviceId must not be sent.
AnalyticsParameters Defaults() {
    AnalyticsParameters d;
    d.Set("userId", "default-user");
    d.Set("currentScreen", "Home");
    d.Set("deviceId", "device-1");
    return d;
}

TEST_F(LoggersTest, TheAccountServiceLoggerMergesDefaultsButNeverTheDeviceId) {
    BaseAnalyticsEvent event("custom", 2);
    event.Parameters.Set("userId", "own-user");
    event.Parameters.Set("value", int32_t(3));
    // A named variable, because Track modifies the set and the test inspects it afterwards.
    AnalyticsParameters defaults = Defaults();
    AnalyticsLoggerFactory::CreateVelkoLogger(NativePlatform::Desktop)->Track(event, defaults);
    AnalyticsLoggerFactory::CreateAnalyticsServiceLogger(NativePlatform::Desktop)->Track(event, defaults);
    EXPECT_FALSE(defaults.Contains("deviceId"))
        << "removed from the shared defaults for the loggers after it";
    const auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    const auto& velko = lines[0];
    EXPECT_EQ(velko["logger"], "velko");
    EXPECT_EQ(velko["event"], "custom");
    EXPECT_EQ(velko["revision"], 2);
    EXPECT_EQ(velko["parameters"]["userId"]["data"], "default-user") << "defaults replace the event's own";
    EXPECT_EQ(velko["parameters"]["currentScreen"]["data"], "Home");
    EXPECT_FALSE(velko["parameters"].contains("deviceId"));
    const auto& service = lines[1];
    EXPECT_EQ(service["logger"], "analyticsService");
    EXPECT_EQ(service["parameters"]["userId"]["data"], "own-user")
        << "this service gets the event's own values";
    EXPECT_FALSE(service["parameters"].contains("currentScreen"));
    // Numbers are written as text next to their type name, so the value 3 appears as the string
    // "3".
    EXPECT_EQ(service["parameters"]["value"], (nlohmann::json{{"type", "Int"}, {"data", "3"}}));
}

TEST_F(LoggersTest, TheAnalyticsServiceRefusesMoreThanTwentyFiveParameters) {
    auto logger = AnalyticsLoggerFactory::CreateAnalyticsServiceLogger(NativePlatform::Desktop);
    BaseAnalyticsEvent event("wide", 0);
    // Fills p0 to p24, exactly the limit, which must still be accepted. Adding p25 below makes 26
    // and crosses it.
    for (int i = 0; i < 25; ++i) event.Parameters.Set("p" + std::to_string(i), int32_t(i));
    AnalyticsParameters defaults;
    EXPECT_NO_THROW(logger->Track(event, defaults));
    event.Parameters.Set("p25", int32_t(25));
    // A try block rather than EXPECT_THROW, because the text of the message is checked as well.
    // FAIL covers the case where nothing is thrown.
    try {
        logger->Track(event, defaults);
        FAIL() << "26 parameters were sent";
    } catch (const AnalyticsServiceParametersCountException& e) {
        // Searches for a fragment only: the event name and the actual count must be there,
        // whatever stands before them.
        EXPECT_NE(std::string(e.what()).find("\n wide contains 26 parameters."), std::string::npos)
            << e.what();
    }
    // Only the event with 25 parameters was written, so the refusal has to come before anything
    // reaches the file.
    EXPECT_EQ(Lines("analytics.jsonl").size(), 1u);
}

TEST_F(LoggersTest, NoEmailTokenOrSecretReachesTheFile) {
    // One address is a field of its own and the other sits inside free text, so both a whole value
    // and a part of one are covered.
    FeedbackAnalyticsEvent feedback(5, 4, "kid@example.com", "write to parent@example.org please", "bug");
    EXPECT_EQ(feedback.Flags(), 1);
    AnalyticsParameters defaults;
    // These values do not look like addresses, so they exercise a different rule from the two
    // above.
    defaults.Set("sessionToken", "tok-123");
    defaults.Set("applicationSecret", "sec-456");
    AnalyticsLoggerFactory::CreateVelkoLogger(NativePlatform::Desktop)->Track(feedback, defaults);
    // The file is read as raw text rather than parsed, so a leak under any key or at any depth
    // would be found.
    std::ifstream in(std::filesystem::path(dir) / "analytics.jsonl");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const char* secret : {"kid@example.com", "parent@example.org", "tok-123", "sec-456"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    EXPECT_NE(text.find("write to [redacted] please"), std::string::npos)
        << "the rest of a text stays: " << text;
    // The key is expected with exactly this spelling.
    EXPECT_NE(text.find("\"avaliation\""), std::string::npos);
}

TEST(LibraryEvents, TablesAndParameters) {
    using R = AccountFailure::Reason;
    // The casts go past the named values on purpose. Each table has its own fallback: "unknown"
    // for failures, an empty string for credentials and "none" for ads.
    EXPECT_EQ(AccountFailure::EnumToString(static_cast<R>(9)), "unknown");
    EXPECT_EQ(AccountFailure::EnumToString(R::AccountAlreadyExists), "account already exists");
    EXPECT_EQ(CredentialType::EnumToString(static_cast<CredentialType::Type>(9)), "");
    EXPECT_EQ(AdType::EnumToString(AdType::Type::None), "none");
    EXPECT_EQ(AdType::EnumToString(static_cast<AdType::Type>(7)), "none");
    EXPECT_EQ(AdType::EnumToString(AdType::Type::VideoReward), "video reward");

    SignInEvent signIn(CredentialType::Type::Email, false, R::IncorrectPassword);
    EXPECT_EQ(signIn.Name(), "sign_in");
    EXPECT_EQ(signIn.Revision(), 1);
    auto encoded = signIn.GetEncodedParameters();
    // Compared as an ordered list, so the sequence of parameters is fixed as well as their values.
    // Booleans are written with a capital letter, as "False".
    EXPECT_EQ(encoded, (std::vector<std::pair<std::string, std::string>>{
                           {"credentialType", R"({"type":"String","data":"email"})"},
                           {"success", R"({"type":"Bool","data":"False"})"},
                           {"failureReason", R"({"type":"String","data":"incorrect password"})"}}));
    // Takes much the same arguments as the sign-in event but carries its own revision, 0 instead
    // of 1.
    EXPECT_EQ(LinkCredentialsEvent(CredentialType::Type::Apple, true, R::None).Revision(), 0);

    ScreenAppearedEvent screen("Home", 4, static_cast<DeviceOrientation::Orientation>(1));
    EXPECT_EQ(screen.Name(), "screen");
    // The lookups go by position: index 1 is the number 4 and index 2 the orientation, where the
    // value 1 reads as vertical.
    EXPECT_EQ(screen.GetEncodedParameters()[1].second, R"({"type":"Int","data":"4"})");
    EXPECT_EQ(screen.GetEncodedParameters()[2].second, R"({"type":"String","data":"vertical"})");

    VirtualTransactionParameters spent{-150, CurrencyTypeText(CurrencyType::BLUCKS), "", "tool_offer",
                                       TransactionSourceTypeText(TransactionSourceType::OFFER)};
    const auto tx = VirtualTransactionEvent(spent).GetEncodedParameters();
    // Amounts are written as floats with five decimals and keep their sign, so -150 becomes
    // "-150.00000".
    EXPECT_EQ(tx[0].second, R"({"type":"Float","data":"-150.00000"})");
    EXPECT_EQ(tx[1].second, R"({"type":"String","data":"blucks"})");
    EXPECT_EQ(tx[4].second, R"({"type":"String","data":"offer"})");
    EXPECT_EQ(TransactionSourceTypeText(TransactionSourceType::LOOTBOX), "lootbox");

    AdWatchedEvent watched({"o", "p", AdType::Type::Banner}, "net", true);
    // Three values from the ad description plus the network and the flag make five.
    EXPECT_EQ(watched.Parameters.Size(), 5u);
    EXPECT_EQ(PushOpened("id").Name(), "push_opened");
    TutorialStepEvent step("tut", "step", 2);
    EXPECT_TRUE(step.Parameters.Contains(TutorialStepEvent::StepOrderKey));
    EXPECT_EQ(step.Parameters.Size(), 3u) << "the step order has a key of its own";
}

TEST(GameEvents, FinishingOperationsWriteTheirParameters) {
    DailyQuestStartAnalyticsEvent quest("Block_001", "destroy", "default", "meadow");
    // The constructor arguments are held back: the parameters stay empty until Finish writes them.
    EXPECT_TRUE(quest.Parameters.Empty());
    quest.Finish();
    EXPECT_EQ(quest.GetEncodedParameters()[0].second, R"({"type":"String","data":"Block_001"})");
    ExternalAppOpenAnalyticsEvent open("more_apps_screen", "com.example.app");
    // Set before Finish, and expected among the parameters afterwards.
    open.SetOpenType("store");
    open.Finish();
    EXPECT_EQ(open.Revision(), 2);
    EXPECT_EQ(std::get<std::string>(*open.Parameters.Find("openType")), "store");
    PlayGameEvent play("world_selector", "voxel", "meadow");
    // A duration of zero must still be written, not left out as if it were unset. It is the last
    // parameter, and this event needs no Finish call here.
    play.SetTimeUsage(0);
    EXPECT_EQ(play.GetEncodedParameters().back().second, R"({"type":"Float","data":"0.00000"})");
    DeviceInfoEvent device;
    // Only the presence of the keys is checked, since the values depend on the machine that runs
    // the test.
    for (const char* key : {"deviceModel", "gpu", "gpuArc", "gpuMemorySize", "language", "processorCores",
                            "processorFrequency", "ram"})
        EXPECT_TRUE(device.Parameters.Contains(key)) << key;
    EXPECT_EQ(DeviceInfoEvent::LanguageName("en"), "English");
}

}  // namespace
