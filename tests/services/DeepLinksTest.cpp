// Links that open the game: parsing, routing by trigger and origin, once-per-link and
// once-per-process rules; the openers of web addresses, store pages and sibling apps.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Settings.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "services/deeplinks/UrlSchemeManager.h"
#include "services/notifications/NotificationManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/OpenAppChangeMessage.h"

using namespace vg;

namespace {

// Feeds launch links to UrlSchemeManager and checks what comes out: analytics events,
// OpenAppChangeMessage broadcasts and lines in the opened-addresses file. A fixture test sets
// link, which the replaced plugin reads through a pointer, calls ResolveUrlSchemeIfAvailable, and
// usually steps the runtime a few frames before looking at the results. The managers, the
// broadcaster and the factory overrides hold static state, so the fixture resets or detaches them
// around each test. The query parser and the address allow list are called directly, without the
// fixture.
struct FixedLink : IUrlSchemePlugin {
    explicit FixedLink(std::string* link) : link(link) {}
    std::string GetLastUrlSchemeUsed() override { return *link; }
    std::string* link;
};

// Keeps every broadcast app in order: the size tells how often a link was routed, the elements
// where to.
struct AppListener : IMessageSubscriber<OpenAppChangeMessage> {
    void OnMessageReceived(const OpenAppChangeMessage& message) override { apps.push_back(message.App); }
    std::vector<OpenFromApps> apps;
};

class DeepLinkTest : public vg::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        events = vg::testing::InstallRecordingAnalytics();
        UrlSchemeManager::ResetForTests();
        // Reads the member at each call, so a test can hold start-up back by setting completed to
        // false and release it later.
        UrlSchemeManager::CompletedStartupOperation() = [this] { return completed; };
        // Each plugin gets a pointer to the same string, so assigning link is enough to change
        // what the next resolve reads.
        UrlSchemePluginFactory::Override() = [this] { return std::make_unique<FixedLink>(&link); };
        NotificationManager::Reset();
        MessageBroadcaster::Instance().Subscribe<OpenAppChangeMessage>(&listener);
    }
    void TearDown() override {
        // The listener is a member of this fixture, so it must leave the process-wide broadcaster
        // before the fixture is destroyed.
        MessageBroadcaster::Instance().Unsubscribe<OpenAppChangeMessage>(&listener);
        // Empty functions replace the lambdas that captured this fixture, which would otherwise be
        // left pointing at a destroyed object.
        UrlSchemePluginFactory::Override() = {};
        UrlSchemeManager::CompletedStartupOperation() = {};
        UrlSchemeManager::ResetForTests();
        NotificationManager::Reset();
        DataFolderTest::TearDown();
    }
    // Gives work that waits for a frame the chance to run: three steps of a sixtieth of a second
    // unless told otherwise.
    void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) rt.Step(1 / 60.f);
    }
    // Returns one value for each event of that name, so comparing with a one-element list checks
    // the count and the value together. The parameter read is origin for open_app and
    // notificationContentId for other names.
    std::vector<std::string> Named(const std::string& name) {
        std::vector<std::string> origins;
        for (const auto& e : *events)
            if (e.name == name) origins.push_back(e.Get(name == "open_app" ? "origin" : "notificationContentId"));
        return origins;
    }

    engine::Runtime rt;
    vg::testing::RecordedEvents events;
    AppListener listener;
    bool completed = true;
    std::string link;
};

TEST_F(DeepLinkTest, OriginsFollowTheLinkAndTheOpenIsReportedOncePerProcess) {
    struct Case {
        const char* link;
        const char* origin;
        OpenFromApps app;
        bool broadcast;
    };
    // The app is read from aap, not app, and the match is case-sensitive: app=veskara and
    // aap=Veskara both end as organic with noApp. They are still broadcast because their trigger
    // is fromApp, while the empty link reports organic without a broadcast. An aap with no
    // trigger, as in the tavimo row, counts as opened from that app.
    const Case cases[] = {
        {"", "organic", OpenFromApps::noApp, false},
        {"brimvale://home?trigger=fromApp&aap=veskara", "veskara", OpenFromApps::veskara, true},
        {"brimvale://home?aap=tavimo", "tavimo", OpenFromApps::tavimo, true},
        {"brimvale://home?trigger=fromApp&aap=TZORB", "TZORB", OpenFromApps::TZORB, true},
        {"brimvale://home?trigger=fromApp&app=veskara", "organic", OpenFromApps::noApp, true},
        {"brimvale://home?trigger=fromApp&aap=Veskara", "organic", OpenFromApps::noApp, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Without this the open would be reported for the first case only, since the manager
        // remembers it for the whole process.
        UrlSchemeManager::ResetForTests();
        events->clear();
        listener.apps.clear();
        link = c.link;
        UrlSchemeManager::ResolveUrlSchemeIfAvailable();
        Frames();
        EXPECT_EQ(Named("open_app"), std::vector<std::string>{c.origin});
        EXPECT_EQ(UrlSchemeManager::App(), c.app);
        EXPECT_EQ(listener.apps.size(), c.broadcast ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so the index is guarded against a broadcast that never
        // came.
        if (c.broadcast && !listener.apps.empty()) {
            EXPECT_EQ(listener.apps[0], c.app);
        }
    }
    // A later link of another app in the same process still moves the app, but reports nothing.
    events->clear();
    // No reset this time: the manager still remembers the open reported by the last case.
    link = "brimvale://home?aap=veskara";
    UrlSchemeManager::ResolveUrlSchemeIfAvailable();
    Frames();
    EXPECT_TRUE(Named("open_app").empty());
    EXPECT_EQ(UrlSchemeManager::App(), OpenFromApps::veskara);
}

TEST_F(DeepLinkTest, NothingIsReadBeforeStartUpAndALinkIsRoutedOnceHoweverOftenItIsReported) {
    completed = false;
    link = "brimvale://home?trigger=fromApp&aap=veskara";
    UrlSchemeManager::ResolveUrlSchemeIfAvailable();
    Frames();
    // The early call must also leave the link unused, because the calls after start-up are
    // expected to route it.
    EXPECT_TRUE(events->empty());
    completed = true;
    for (int focus = 0; focus < 3; ++focus) UrlSchemeManager::ResolveUrlSchemeIfAvailable();
    Frames();
    EXPECT_EQ(listener.apps.size(), 1u) << "later focuses report the same link: it is not routed again";
    link = "brimvale://home?trigger=fromApp&aap=tavimo";
    UrlSchemeManager::ResolveUrlSchemeIfAvailable();
    Frames();
    ASSERT_EQ(listener.apps.size(), 2u) << "a new link is routed";
    EXPECT_EQ(listener.apps[1], OpenFromApps::tavimo);
}

TEST_F(DeepLinkTest, UnknownTriggersDoNothing) {
    // Triggers are case-sensitive, so Notification is as unknown as somethingElse. A link with
    // neither trigger nor aap reports nothing, unlike an empty link, which counts as an organic
    // open. The four links differ, so the once-per-link rule does not skip any of them.
    for (const char* l : {"brimvale://home?trigger=Notification&notificationId=2002",
                          "brimvale://home?trigger=somethingElse&aap=veskara", "brimvale://home", "brimvale://home?x=1"}) {
        SCOPED_TRACE(l);
        link = l;
        UrlSchemeManager::ResolveUrlSchemeIfAvailable();
        Frames();
        // Nothing is cleared between the links, so an event caused by an earlier one would show
        // here too.
        EXPECT_TRUE(events->empty());
        EXPECT_TRUE(listener.apps.empty());
    }
}

TEST(DeepLinkQuery, WellFormedLinksKeepTheirValuesAsWritten) {
    using Q = std::map<std::string, std::string>;
    struct Case {
        const char* link;
        Q query;
    };
    // Ordinary values are not decoded, so a%20b stays as it is. The last of two equal names wins,
    // parts without a name or without an equals sign are dropped, only the first equals sign
    // splits (a=b=c gives a and b=c), and the fragment is cut off. In the encoded target %2520
    // becomes %20, and the trigger after it is still read as a parameter of its own.
    const Case cases[] = {
        {"brimvale://home?trigger=notification&notificationId=2002&notificationContentId=retention_002",
         {{"trigger", "notification"}, {"notificationId", "2002"}, {"notificationContentId", "retention_002"}}},
        {"brimvale://home?notificationContentId=a%20b", {{"notificationContentId", "a%20b"}}},
        {"brimvale://home?aap=tavimo&aap=veskara", {{"aap", "veskara"}}},
        {"brimvale://home?flag&aap=tavimo&=x", {{"aap", "tavimo"}}},
        {"brimvale://home?a=b=c", {{"a", "b=c"}}},
        {"brimvale://home?aap=tavimo#part", {{"aap", "tavimo"}}},
        {"brimvale://home", {}},
        // A target written as it stands runs to the end of the link, with its own query.
        {"brimvale://home?trigger=openUrl&urlToOpen=https://brimvale.com/news?a=1&b=%20x",
         {{"trigger", "openUrl"}, {"urlToOpen", "https://brimvale.com/news?a=1&b=%20x"}}},
        // An encoded target is decoded once: its own escapes survive.
        {"brimvale://home?urlToOpen=https%3A%2F%2Fbrimvale.com%2Fp%3Fq%3D1%26r%3D%2520&trigger=openUrl",
         {{"trigger", "openUrl"}, {"urlToOpen", "https://brimvale.com/p?q=1&r=%20"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(UrlSchemeManager::QueryParameters(c.link), c.query);
    }
}

TEST(DeepLinkQuery, MalformedLinksAreRefusedWithTheirOwnError) {
    // In order: no scheme, an empty scheme, a scheme starting with a digit, a space in the scheme,
    // a space in a value, an escape that is not hexadecimal, an escape cut short, angle brackets,
    // bytes outside ASCII and a control character.
    for (const char* link : {"home?aap=tavimo", "://home?aap=tavimo", "1brimvale://home", "brim vale://home",
                             "brimvale://home?aap=ta vimo", "brimvale://home?aap=%zz", "brimvale://home?aap=%4",
                             "brimvale://home?aap=<b>", "brimvale://home?aap=\xc3\xa9", "brimvale://home?a=\n"}) {
        SCOPED_TRACE(link);
        EXPECT_THROW(UrlSchemeManager::QueryParameters(link), MalformedLinkError);
    }
}

TEST_F(DeepLinkTest, AMalformedLinkThrowsAndIsNotReadAgain) {
    link = "brimvale://home?aap=%zz";
    // The link has to be remembered even though parsing it throws. Otherwise every later focus
    // would throw again for the same link.
    EXPECT_THROW(UrlSchemeManager::ResolveUrlSchemeIfAvailable(), MalformedLinkError);
    EXPECT_NO_THROW(UrlSchemeManager::ResolveUrlSchemeIfAvailable()) << "the same link is not routed twice";
}

TEST_F(DeepLinkTest, AnOpenUrlLinkOpensOnlyAllowedHttpsAddresses) {
    // Must exist before the links are resolved, to catch the warning about the refused one.
    vgtest::LogCapture log;
    link = "brimvale://home?trigger=openUrl&urlToOpen=https://www.brimvale.com/news?id=3&lang=pt";
    UrlSchemeManager::ResolveUrlSchemeIfAvailable();
    link = "brimvale://home?trigger=openUrl&urlToOpen=http://brimvale.com/";
    UrlSchemeManager::ResolveUrlSchemeIfAvailable();
    // No frames are stepped: an allowed address is written during the resolve call itself. The
    // second link leaves only a warning, so one line is expected from two links.
    const auto lines = Lines(OpenedUrls::FileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "url");
    EXPECT_EQ(lines[0]["url"], "https://www.brimvale.com/news?id=3&lang=pt");
    EXPECT_EQ(log.Count("refused to open \"http://brimvale.com/\"", engine::LogType::Warning), 1);
}

TEST(UrlOpenerAllowList, OnlyHttpsToAListedHostOrItsSubdomains) {
    // The mixed case is deliberate: help.example.org must match this entry, so host names are
    // compared without regard to case.
    const std::vector<std::string> hosts = {"brimvale.com", "Help.Example.org"};
    struct Case {
        const char* url;
        bool allowed;
    };
    // A subdomain needs a dot before the listed host: shop.brimvale.com passes, evilbrimvale.com
    // does not. A listed name placed before an @ or in front of another domain does not count,
    // since the real host there is evil.net. Listing a subdomain does not admit its parent, so
    // example.org is refused.
    const Case cases[] = {
        {"https://brimvale.com", true},
        {"https://brimvale.com/a?b=c&d=%20", true},
        {"HTTPS://BRIMVALE.COM/x", true},
        {"https://shop.brimvale.com:443/", true},
        {"https://help.example.org/faq", true},
        {"http://brimvale.com/", false},
        {"javascript:alert(1)", false},
        {"brimvale://home", false},
        {"https://evilbrimvale.com/", false},
        {"https://brimvale.com.evil.net/", false},
        {"https://brimvale.com@evil.net/", false},
        {"https://brimvale.com:x/", false},
        {"https://brimvale.com/a b", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url, hosts), c.allowed) << c.url;
}

// Same set-up under its own name, so these tests are reported as a separate group.
class ExternalAppOpenerTest : public DeepLinkTest {};

TEST_F(ExternalAppOpenerTest, AnInstalledAppOpensWithItsExtrasAndAMissingOneFallsBackToItsStorePage) {
    // The list is separated by commas, and the space after a comma is allowed. Only veskara is
    // listed here, so the tavimo call below takes the store path.
    engine::Settings::SetString(ExternalAppOpenerPluginDesktop::InstalledAppsKey, "com.orvane.veskara, com.other");
    ExternalAppOpennerPluginFactory::Create()->OpenUrl("more_apps", "com.orvane.veskara",
                                                        {{"FROM_APP", "brimvale"}, {"", ""}}, false);
    ExternalAppOpennerPluginFactory::Create()->OpenUrl("banner", "com.orvane.tavimo", {{"FROM_APP", "brimvale"}},
                                                        false);
    Frames();
    const auto lines = Lines(OpenedUrls::FileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "app");
    EXPECT_EQ(lines[0]["package"], "com.orvane.veskara");
    EXPECT_EQ(lines[0]["extras"]["FROM_APP"], "brimvale");
    EXPECT_EQ(lines[0]["extras"]["EmptyKey"], "EmptyValue") << "empty keys and values are named";
    EXPECT_EQ(lines[1]["kind"], "url");
    EXPECT_EQ(lines[1]["url"], "https://play.google.com/store/apps/details?id=com.orvane.tavimo");
    // The event tells the two outcomes apart: aap for the app that opened, store for the fallback.
    std::vector<std::string> openTypes;
    for (const auto& e : *events)
        if (e.name == "external_app_open") openTypes.push_back(e.Get("openType"));
    EXPECT_EQ(openTypes, (std::vector<std::string>{"aap", "store"}));
}

}  // namespace
