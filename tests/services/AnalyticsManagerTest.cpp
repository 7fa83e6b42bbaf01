// The analytics manager: waiting events, default parameters, dispatch by flags, the encoding
// of values, failing loggers and providers.

#include <gtest/gtest.h>

#include <clocale>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "services/UserStatistics.h"
#include "services/analytics/AnalyticsInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/events/GameEvents.h"

using namespace vg;

namespace {

// What one logger received for one event, copied at that moment, because the logger changes both
// the event and the defaults right afterwards.
struct Delivery {
    int32_t logger;
    std::string name;
    std::vector<std::pair<std::string, std::string>> encoded;
    std::map<std::string, std::string> defaults;
};

struct Logger : IAnalyticsLogger {
    // Keeps only the pointer to the list, so the list must outlive every dispatch; the tests pass
    // the fixture's deliveries.
    Logger(std::vector<Delivery>* out, int32_t flag, bool throws = false)
        : out(out), flag(flag), throws(throws) {}
    void Track(BaseAnalyticsEvent event, AnalyticsParameters& defaults) override {
        // Throws before anything is recorded, so a failing logger leaves no entry in the list.
        if (throws) throw std::runtime_error("logger down");
        std::map<std::string, std::string> d;
        for (const auto& [k, v] : defaults.Entries()) d[k] = AnalyticsParameters::Encode(v)->data;
        // Recorded before the edits below, so a "seenBy" mark found in an entry can only come from
        // a logger that ran earlier.
        out->push_back({flag, event.Name(), event.GetEncodedParameters(), d});
        // A logger that edits the shared defaults is seen by the loggers after it, never by the event.
        defaults.Set("seenBy" + std::to_string(flag), true);
        // The event came by value, so this changes the logger's own copy. The defaults came by
        // reference, so the edit above is shared.
        event.Parameters.Set("changedByLogger", true);
    }
    int32_t GetLoggerFlag() const override { return flag; }
    std::vector<Delivery>* out;
    int32_t flag;
    bool throws;
};

// Waits `frames` frames in each Init, so events sent meanwhile wait.
struct Provider : AnalyticsLoggersProviderBase, IAnalyticsAppInfoProvider, IAnalyticsPlatformInfoProvider {
    std::vector<std::shared_ptr<IAnalyticsLogger>> loggers;
    std::string screen = "start";
    AnalyticsParameters custom;
    int frames = 1;
    std::vector<std::shared_ptr<IAnalyticsLogger>> GetLoggersList() override { return loggers; }
    // Gives control back once per frame, so it moves on only while the test steps the runtime.
    // With frames at 1000 the start stays unfinished for the whole test.
    engine::Routine Wait() {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    }
    engine::Routine InitAppInfo() override { return Wait(); }
    engine::Routine InitPlatformInfo() override { return Wait(); }
    // Built anew on each call, so a change to screen or custom shows up in the next info the
    // manager asks for.
    AnalyticsAppInfo GetAppInfo() override {
        AnalyticsAppInfo info("", "", MarketType::GooglePlay, "User-1", "None", "1.2.3", "English", true);
        // Assigned after construction: the constructor lower-cases its texts, a plain assignment
        // does not.
        info.currentScreen = screen;
        info.customDefaultParameters = custom;
        return info;
    }
    AnalyticsPlatformInfo GetPlatformInfo() override {
        return AnalyticsPlatformInfo("Phone", "Device-7", "-3", "Maker", "en", "ANDROID", "Android", "14");
    }
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    // Runs no frame itself, so a test can still change the provider before the manager starts.
    // Without providers, the manager's two info fields stay unset while its loggers are still
    // there.
    AnalyticsManager* Make(bool withLoggers = true, bool withProviders = true) {
        engine::Entity* e = engine::Entity::Create("Analytics");
        provider = e->AddComponent<Provider>();
        if (withLoggers) {
            // The third logger repeats flag 2 on purpose: the manager must keep the first one with
            // a flag and refuse the next.
            provider->loggers = {std::make_shared<Logger>(&deliveries, 1),
                                 std::make_shared<Logger>(&deliveries, 2),
                                 std::make_shared<Logger>(&deliveries, 2)};
        }
        manager = e->AddComponent<AnalyticsManager>();
        manager->_analyticsLoggersProviderBase = provider;
        if (withProviders) {
            manager->_analyticsAppInfoProvider = provider;
            manager->_analyticsPlatformInfoProvider = provider;
        }
        return manager;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(1 / 60.f);
    }
    engine::Runtime rt;
    Provider* provider = nullptr;
    AnalyticsManager* manager = nullptr;
    std::vector<Delivery> deliveries;
};

TEST_F(AnalyticsManagerTest, EventsSentBeforeTheStartArriveOnceInOrderWithDeliveryTimeDefaults) {
    Make();
    provider->frames = 3;
    // One frame starts the manager, but the provider waits three in each Init, so the events below
    // are sent in the middle of the start.
    Frames(1);
    BaseAnalyticsEvent("first", 0).Send();
    BaseAnalyticsEvent("second", 0).Send();
    EXPECT_TRUE(deliveries.empty());
    EXPECT_EQ(manager->PendingCount(), 2u);
    // Changed after both events were sent. Finding "later" in their defaults shows that the
    // defaults are collected on delivery, not on sending.
    provider->screen = "later";
    Frames(10);
    ASSERT_TRUE(manager->HasInitialized());
    EXPECT_EQ(manager->LoggerCount(), 2u) << "the second logger with flag 2 is refused";
    std::vector<std::string> seen;
    for (auto& d : deliveries)
        seen.push_back(std::to_string(d.logger) + d.name + "@" + d.defaults["currentScreen"]);
    // Each event goes to all its loggers before the next event begins.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"1first@later", "2first@later", "1second@later", "2second@later"}));
    BaseAnalyticsEvent("third", 0).Send();
    // Four deliveries from the waiting events and two from this one, with no frame stepped in
    // between.
    EXPECT_EQ(deliveries.size(), 6u) << "after the start, events go at once";
}

TEST_F(AnalyticsManagerTest, FlagsChooseTheLoggersAndDefaultsFollowTheirOrder) {
    Make();
    Frames(5);
    provider->custom.Set("userId", "custom-user");
    provider->custom.Set("deviceId", "custom-device");
    provider->custom.Set("campaign", "spring");
    // The last argument is the logger flag: 1 reaches only logger 1. Events sent without it go to
    // every logger.
    BaseAnalyticsEvent("feedback", 1, 1).Send();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].logger, 1);
    auto& d = deliveries[0].defaults;
    EXPECT_EQ(d["userId"], "custom-user") << "a custom default replaces the user id";
    // So the custom defaults are applied between the app's values and the platform's, and the
    // later value wins.
    EXPECT_EQ(d["deviceId"], "device-7") << "the platform's device id replaces a custom one (lower-cased)";
    EXPECT_EQ(d["campaign"], "spring");
    EXPECT_EQ(d["sourceAppMarket"], "googleplay");
    EXPECT_EQ(d["mediaNetwork"], "none");
    EXPECT_EQ(d["isLoggedIn"], "True");
    EXPECT_EQ(d["deviceType"], "phone");
    EXPECT_EQ(d["internetStatus"], "unavailable");

    deliveries.clear();
    BaseAnalyticsEvent event("every", 0);
    event.Send();
    ASSERT_EQ(deliveries.size(), 2u);
    // The second delivery is logger 2's. It sees the mark that logger 1 set after recording its
    // own.
    EXPECT_EQ(deliveries[1].defaults.count("seenBy1"), 1u) << "the defaults are shared in logger order";
    EXPECT_FALSE(event.Parameters.Contains("changedByLogger")) << "each logger has its own copy";
}

TEST_F(AnalyticsManagerTest, ValuesAreEncodedWithAPointWhateverTheLocale) {
    // A locale whose decimal separator is a comma, when the machine has one.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string, because the buffer setlocale returns may be overwritten by the next
    // call.
    const std::string restore = previous ? previous : "C";
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    BaseAnalyticsEvent event("values", 0);
    // The null value and the text "null" further down encode to the same String entry, so a reader
    // of the output cannot tell them apart.
    event.Parameters.Set("null", AnalyticsNull{});
    event.Parameters.Set("flag", true);
    event.Parameters.Set("int", int32_t(7));
    event.Parameters.Set("half", 1.5f);
    event.Parameters.Set("negative", -150.0f);
    event.Parameters.Set("round", 12.345f);
    // 2^53 + 1, which a double cannot hold. Going through floating point would give
    // 9007199254740992.
    event.Parameters.Set("long", int64_t(9007199254740993));
    event.Parameters.Set("double", 123456789.123456789);
    event.Parameters.Set("text", "null");
    event.Parameters.Set("encoded", EncodedPrimitiveData::FromString("pre"));
    // Eleven parameters are set and ten are expected: a value of an unsupported type is left out,
    // without an error and without an empty entry.
    event.Parameters.Set("enum", AnalyticsUnsupported{"Orientation"});
    const auto encoded = event.GetEncodedParameters();
    // The locale belongs to the whole process, so it is put back before the comparison and before
    // any other test runs.
    std::setlocale(LC_NUMERIC, restore.c_str());
    // A vector of pairs, not a map, so the order in which the parameters were set is checked as
    // well.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"null", R"({"type":"String","data":"null"})"},
        {"flag", R"({"type":"Bool","data":"True"})"},
        {"int", R"({"type":"Int","data":"7"})"},
        {"half", R"({"type":"Float","data":"1.50000"})"},
        {"negative", R"({"type":"Float","data":"-150.00000"})"},
        {"round", R"({"type":"Float","data":"12.34500"})"},
        {"long", R"({"type":"Int","data":"9007199254740993"})"},
        {"double", R"({"type":"Float","data":"123456789.12346"})"},
        {"text", R"({"type":"String","data":"null"})"},
        {"encoded", R"({"type":"String","data":"pre"})"},
    };
    EXPECT_EQ(encoded, expected) << (comma ? "under a comma locale" : "no comma locale on this machine");
}

TEST_F(AnalyticsManagerTest, AThrowingLoggerIsLoggedAndTheOthersStillReceive) {
    Make(false);
    // The failing logger comes first, so the second receives the event only if the exception is
    // caught for each logger separately.
    provider->loggers = {std::make_shared<Logger>(&deliveries, 1, true),
                         std::make_shared<Logger>(&deliveries, 2)};
    Frames(5);
    EXPECT_NO_THROW(BaseAnalyticsEvent("e", 0).Send());
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].logger, 2);
}

TEST_F(AnalyticsManagerTest, AMissingProviderDropsEventsInsteadOfKeepingThem) {
    Make(true, false);
    Frames(5);
    EXPECT_TRUE(manager->HasFailed());
    // The start has already failed and nothing would ever empty the queue, so events must be
    // dropped, not stored.
    for (int i = 0; i < 2000; ++i) BaseAnalyticsEvent("lost", 0).Send();
    EXPECT_EQ(manager->PendingCount(), 0u);
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(AnalyticsManagerTest, TheWaitingQueueHasACap) {
    Make();
    // Keeps the start from finishing, so no event leaves the queue while it is being filled.
    provider->frames = 1000;
    Frames(1);
    // 100 events more than the cap. The count must stop exactly at the cap, with the surplus
    // dropped.
    for (size_t i = 0; i < AnalyticsManager::PendingCap + 100; ++i) BaseAnalyticsEvent("waiting", 0).Send();
    EXPECT_EQ(manager->PendingCount(), AnalyticsManager::PendingCap);
}

TEST_F(AnalyticsManagerTest, SendWithoutAManagerDropsTheEvent) {
    // Make is not called, so no manager exists. This also shows that the managers of earlier tests
    // are no longer registered.
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    EXPECT_NO_THROW(BaseAnalyticsEvent("nowhere", 0).Send());
}

TEST_F(AnalyticsManagerTest, DeviceStatisticsReachEveryLoggerAsTheDeviceInformationEvent) {
    Make();
    // Called before the first frame, so the event has to wait for the start like any other early
    // one.
    UserStatistics::LogDeviceStatistics();
    Frames(10);
    ASSERT_TRUE(manager->HasInitialized());
    // Three loggers are offered but the duplicate flag is refused, so one event gives two
    // deliveries.
    ASSERT_EQ(deliveries.size(), 2u);
    for (const Delivery& d : deliveries) {
        EXPECT_EQ(d.name, DeviceInfoEvent::EventName);
        bool hasModel = false;
        for (const auto& [key, value] : d.encoded) hasModel = hasModel || key == "deviceModel";
        EXPECT_TRUE(hasModel) << "logger " << d.logger;
    }
}

TEST(AnalyticsInfo, DeviceTypeAndConnectivity) {
    // The limit itself still counts as a phone: the diagonal of 3.9 by 5.2 is the root of 15.21 +
    // 27.04 = 42.25, so 6.5, and one pixel more in width makes a tablet. A dpi of zero or less
    // gives Unknown, as no size in inches can be worked out. 1080 by 1920 at 440 dpi is about 5
    // inches.
    struct Case {
        float w, h, dpi;
        DeviceInfoUtils::DeviceTypeEnum type;
    };
    // 6.5 inches exactly: 3.9 by 5.2 inches at 100 dpi.
    for (const Case& c : {Case{390, 520, 100, DeviceInfoUtils::DeviceTypeEnum::Phone},
                          Case{391, 520, 100, DeviceInfoUtils::DeviceTypeEnum::Tablet},
                          Case{1080, 1920, 0, DeviceInfoUtils::DeviceTypeEnum::Unknown},
                          Case{1080, 1920, -1, DeviceInfoUtils::DeviceTypeEnum::Unknown},
                          Case{1080, 1920, 440, DeviceInfoUtils::DeviceTypeEnum::Phone}})
        EXPECT_EQ(DeviceInfoUtils::DeviceTypeFor(c.w, c.h, c.dpi), c.type)
            << c.w << "x" << c.h << "@" << c.dpi;
    using C = ConnectivityUtils;
    EXPECT_EQ(C::FromReachability(C::Reachability::NotReachable), C::ConnectionType::Offline);
    EXPECT_EQ(C::FromReachability(C::Reachability::ViaCarrierDataNetwork), C::ConnectionType::Cellular);
    EXPECT_EQ(C::FromReachability(C::Reachability::ViaLocalAreaNetwork), C::ConnectionType::Wifi);
    // An unknown state is kept apart from being offline: it maps to Unavailable.
    EXPECT_EQ(C::FromReachability(C::Reachability::Unknown), C::ConnectionType::Unavailable);
    AnalyticsAppInfo info("Home", "Prev", MarketType::AppleStore, "ABC", "None", "1.0", "English", false);
    EXPECT_EQ(info.currentScreen, "home");
    EXPECT_EQ(info.sourceAppMarket, "applestore");
    EXPECT_EQ(info.appLocale, "english");
    // Only the constructor lower-cases. The field is a plain member, so a later assignment is
    // stored as given.
    info.currentScreen = "KeepsCase";
    EXPECT_EQ(info.currentScreen, "KeepsCase");
}

}  // namespace
