// The Android forms of notifications, deep links and the openers against native classes written
// in C++: the calls and arguments the native side receives, and its answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Dispatcher.h"
#include "engine/platform/PluginCallbacks.h"
#include "engine/platform/desktop/DesktopNativeClasses.h"
#include "engine/storage/Settings.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "services/notifications/NotificationManager.h"

using namespace vg;
using engine::NativeArgs;
using engine::NativePlatform;

namespace {

// Runs the Android variants of the service plugins on the desktop by registering a recording class
// under the name each plugin asks for. Each instance appends the method and arguments it receives
// to the fixture's single calls vector, so a test acts on a plugin and then inspects the newest
// entry. Answers travel the other way: a test takes the callback object and function names out of
// the recorded arguments and passes them to PluginCallbacks::Deliver. The class table and the
// callbacks are process-wide, so the fixture has to clear them between tests.
struct Call {
    std::string method;
    NativeArgs args;
    // Every argument is compared as text: the number 2002 gives "2002", and the list {"3000",
    // "3001"} gives "3000;3001;", with a separator after the last item too. Any other held type
    // gives "?", and an index past the end throws from at().
    std::string Text(size_t i) const {
        if (auto* s = std::get_if<std::string>(&args.at(i))) return *s;
        if (auto* n = std::get_if<int32_t>(&args.at(i))) return std::to_string(*n);
        if (auto* list = std::get_if<std::vector<std::string>>(&args.at(i))) {
            std::string out;
            for (const auto& item : *list) out += item + ";";
            return out;
        }
        return "?";
    }
};

struct Native : engine::INativeClass {
    // The vector is borrowed, not owned, so it must outlive every instance that records into it.
    explicit Native(std::vector<Call>* calls) : calls(calls) {}
    void CallStatic(const std::string& method, const NativeArgs& args) override { calls->push_back({method, args}); }
    // The answer is the same link whatever class or method asks, so a test has to check the
    // recorded method name as well as the returned text.
    std::optional<std::string> CallStaticText(const std::string& method, const NativeArgs& args) override {
        calls->push_back({method, args});
        return std::string("brimvale://home?aap=tavimo");
    }
    // Always agrees, which is what lets the registration check and the URL opener report success
    // in the tests below.
    bool CallStaticBool(const std::string& method, const NativeArgs& args) override {
        calls->push_back({method, args});
        return true;
    }
    // Leaves no trace in calls, so a test cannot observe a call made through this form.
    void CallStaticWithMap(const std::string&, const std::string&, const engine::NativeStringMap&, int32_t) override {}
    std::vector<Call>* calls;
};

class AndroidFormsTest : public vg::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // The key is the package, a dot and the class name. Each request builds a new recorder,
        // but all of them write into this fixture's vector, so calls keeps one order across the
        // four classes.
        for (const char* name : {NotificationPluginAndroid::ClassName, UrlSchemePluginAndroid::ClassName,
                                 ExternalAppOpenerPluginAndroid::ClassName, PlatformUrlOpenerAndroid::ClassName})
            engine::DesktopNativeClasses::Instance().Register(std::string(PluginPackage) + "." + name,
                                                              [this] { return std::make_unique<Native>(&calls); });
        engine::PluginCallbacks::Instance().Clear();
    }
    void TearDown() override {
        // The registered factories capture this fixture, so they have to go before it is
        // destroyed.
        engine::DesktopNativeClasses::Instance().Clear();
        engine::PluginCallbacks::Instance().Clear();
        engine::Dispatcher::Main().Clear();
        DataFolderTest::TearDown();
    }
    std::vector<Call> calls;
};

TEST_F(AndroidFormsTest, SchedulingPassesIdTimeTextsAndLinkAndTheAnswerStoresTheRecord) {
    auto plugin = NotificationPluginFactory::CreateNotificationPlugin(NativePlatform::Android);
    EXPECT_TRUE(plugin->IsRegisteredForCompleteNotifications());
    ASSERT_EQ(calls.back().method, "IsRegisteredForNotifications");

    BrimbleLocalNotification record;
    record.Id = 2002;
    record._deepLink = BrimbleLocalNotification::DeepLinkOf(2002, "retention_002");
    // The date goes in as a file time built from 1800000000, and the native side must receive that
    // same number again as argument 4.
    record._dispatchDate = BrimbleLocalNotification::FileTimeOf(1800000000);
    std::string answered;
    plugin->ScheduleNotification([&](const std::string& id) { answered = id; }, {}, record, "Title", "Body");
    // This reference points into the vector and may dangle once another call is recorded, so it is
    // used only before the plugin is called again.
    const Call& call = calls.back();
    ASSERT_EQ(call.method, "ScheduleNotification");
    ASSERT_EQ(call.args.size(), 8u) << "callback object, success and error names, then five arguments";
    EXPECT_EQ(call.Text(3), "2002");
    EXPECT_EQ(call.Text(4), "1800000000");
    EXPECT_EQ(call.Text(5), "Title");
    EXPECT_EQ(call.Text(6), "Body");
    EXPECT_EQ(call.Text(7), record._deepLink);
    // Argument 0 is the callback object, 1 the success name and 2 the error name. Delivering to
    // the success name runs the lambda before Deliver returns, since the next line already reads
    // the id.
    engine::PluginCallbacks::Instance().Deliver(call.Text(0), call.Text(1), "2002");
    EXPECT_EQ(answered, "2002");

    // Both ids have to arrive together in the first argument.
    plugin->RemovePendingNotificationIdentifiers({3000, 3001});
    EXPECT_EQ(calls.back().method, "RemovePendingNotificationIdentifiers");
    EXPECT_EQ(calls.back().Text(0), "3000;3001;");
}

TEST_F(AndroidFormsTest, TheLastLinkAndTheOpenersGoToTheirNativeClasses) {
    EXPECT_EQ(UrlSchemePluginFactory::CreateUrlSchemePlugin(NativePlatform::Android)->GetLastUrlSchemeUsed(),
              "brimvale://home?aap=tavimo");
    EXPECT_EQ(calls.back().method, "getLastUrlSchemeUsed");

    ExternalAppOpennerPluginFactory::Create(NativePlatform::Android)
        ->OpenUrl("more_apps", "com.orvane.veskara", {{"FROM_APP", "brimvale"}, {"x", ""}}, false);
    // Copied rather than referenced, so the names used for the delivery stay valid even if more
    // calls are recorded.
    const Call open = calls.back();
    ASSERT_EQ(open.method, "callExternalApp");
    EXPECT_EQ(open.Text(3), "com.orvane.veskara");
    // The extras are flattened into key, value, key, value. The empty value of x is sent as
    // EmptyValue, so the pairs stay aligned.
    EXPECT_EQ(open.Text(4), "FROM_APP;brimvale;x;EmptyValue;");
    // The app is not installed: the native side answers with an error, the store page follows
    // through this build's URL opener (the opener object is gone by then).
    engine::PluginCallbacks::Instance().Deliver(open.Text(0), open.Text(2), "not installed");
    const auto opened = Lines(OpenedUrls::FileName);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], "https://play.google.com/store/apps/details?id=com.orvane.veskara");

    EXPECT_TRUE(PlatformUrlOpenerFactory::Create(NativePlatform::Android)->Open("https://brimvale.com/"));
    EXPECT_EQ(calls.back().method, "openUrl");
    EXPECT_EQ(calls.back().Text(0), "https://brimvale.com/");
}

}  // namespace
