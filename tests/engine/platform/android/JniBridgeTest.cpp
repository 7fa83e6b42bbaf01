// The JNI form of the bridge and the Android forms of the services, against a Java VM whose
// classes stand in for the native plugins.

#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/PluginAndroid.h"
#include "engine/platform/PluginCallbacks.h"
#include "engine/platform/android/JniNativeBackend.h"
#include "services/ads/AdNetworkAndroid.h"
#include "services/ads/AdNetworkAdsController.h"
#include "services/analytics/AnalyticsLoggers.h"
#include "services/crash/AttributionEvents.h"
#include "services/crash/CrashReporting.h"
#include "services/device/DevicePlatformLevel.h"
#include "services/device/SecureStorage.h"
#include "services/device/VelkoDeviceInfo.h"
#include "services/remoteconfig/RemoteConfigurationManager.h"

using namespace vg;
using engine::NativePlatform;

namespace {

constexpr const char* Package = "com.orvane.tavimo.engineInterfaces";

// One VM for the process (a process can make only one). -Xcheck:jni makes the VM report
// local references a native frame keeps beyond its capacity.
JavaVM* Vm() {
    // A static initialiser runs once, so a failed start is remembered as null too, and each later
    // test then stops in SetUp instead of trying again.
    static JavaVM* vm = [] {
        // Static so that the characters the VM options point at stay in place after this lambda
        // returns.
        static std::string classPath = std::string("-Djava.class.path=") + VG_TEST_JAVA_CLASSES;
        JavaVMOption options[3];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        // Makes the VM use fewer operating system signals, leaving more of them to the test
        // process.
        options[2].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        // An option the VM does not know makes its creation fail. Otherwise a rejected check
        // option could go unnoticed and the reference test would prove nothing.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        // Creating the VM also attaches the calling thread to it, which is what lets this thread
        // make JNI calls.
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        return made;
    }();
    return vm;
}

class JniBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Vm(), nullptr) << "no Java VM";
        backend = std::make_shared<engine::JniNativeBackend>(Vm());
        // The backend is global and has to be in place before a plugin is made, including the
        // recorder that Take uses below.
        engine::NativeBridge::SetBackend(backend);
        engine::Dispatcher::Main().Clear();
        engine::PluginCallbacks::Instance().Clear();
        // The Java recorder lives as long as the VM, so calls noted during an earlier test are
        // thrown away before this one starts.
        Take();
    }
    void TearDown() override {
        engine::NativeBridge::SetBackend(nullptr);
        engine::PluginCallbacks::Instance().Clear();
        engine::Dispatcher::Main().Clear();
    }
    // The stand-ins' calls since the last Take, one a line.
    std::string Take() {
        engine::PluginAndroid recorder(Package, "Recorder");
        // A null answer becomes a visible word, so it cannot be mistaken for "no calls were
        // recorded", which is an empty text.
        return recorder.CallStaticText("take").value_or("<null>");
    }
    // Runs the main dispatcher until `done` (the Java thread answers in its own time).
    template <class Done>
    bool PumpUntil(Done done) {
        // The limit turns a lost answer into a failed check instead of a hang. A steady clock is
        // not moved by changes to the system time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            engine::Dispatcher::Main().RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so an answer delivered in the last pass before the limit still counts.
        return done();
    }

    std::shared_ptr<engine::JniNativeBackend> backend;
};

TEST_F(JniBridge, StaticCallsPassEveryArgumentKindAndReturnTextsAndBooleans) {
    engine::PluginAndroid plugin(Package, "TestPlugin");
    ASSERT_TRUE(plugin.IsBound());
    plugin.CallStaticMethod("nothing");
    EXPECT_EQ(Take(), "nothing");
    // The accented letter checks that text outside ASCII survives the way into Java and back. 1.5
    // has an exact binary form, so it prints without rounding noise.
    EXPECT_EQ(plugin.CallStaticText("echo", {std::string("hé"), int32_t(-7), true, 1.5f}), "hé|-7|true|1.5");
    EXPECT_EQ(plugin.CallStaticText("join", {std::vector<std::string>{"a", "b", "c"}}), "a+b+c");
    // An empty list must arrive as an empty array and give an empty text. That differs from "none"
    // below, where a Java null becomes an empty optional.
    EXPECT_EQ(plugin.CallStaticText("join", {std::vector<std::string>{}}), "");
    EXPECT_TRUE(plugin.CallStaticBool("isEven", {int32_t(4)}));
    EXPECT_FALSE(plugin.CallStaticBool("isEven", {int32_t(3)}));
    EXPECT_EQ(plugin.CallStaticText("none"), std::nullopt);
}

TEST_F(JniBridge, JavaFailuresReachTheCallerAsErrors) {
    engine::PluginAndroid plugin(Package, "TestPlugin");
    try {
        plugin.CallStaticMethod("boom");
        FAIL() << "no error";
    } catch (const engine::NativeCallError& e) {
        // Searches for the Java exception's class and message together and allows other text
        // around them.
        EXPECT_NE(std::string(e.what()).find("IllegalStateException: boom from Java"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(plugin.CallStaticMethod("noSuchMethod"), engine::NativeCallError);
    // JNI finds a method by its name and signature, and the return type is part of the signature.
    // "nothing" exists, but not as a method returning a text.
    EXPECT_THROW(plugin.CallStaticText("nothing"), engine::NativeCallError)
        << "a void method asked for a text";
    // The VM is usable after each failure.
    EXPECT_TRUE(plugin.CallStaticBool("isEven", {int32_t(2)}));

    engine::PluginAndroid missing(Package, "NoSuchPlugin");
    EXPECT_FALSE(missing.IsBound());
    EXPECT_THROW(missing.CallStaticMethod("anything"), engine::NativeCallError);
}

TEST_F(JniBridge, AsynchronousAnswersArriveOnTheMainThreadThroughTheSendMessagePath) {
    engine::PluginAndroid plugin(Package, "TestPlugin");
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> answers;
    std::vector<bool> onMain;
    auto record = [&](const std::string& prefix) {
        // The prefix is copied because the returned callback outlives this call. The two lists are
        // taken by reference and have to stay alive until both answers are in.
        return [&, prefix](const std::string& message) {
            answers.push_back(prefix + message);
            onMain.push_back(std::this_thread::get_id() == mainThread);
        };
    };
    // Two pending calls of one method: two objects, two names, each answered once.
    const std::string first =
        plugin.CallAsyncStaticMethod("fetch", record("ok:"), record("error:"), {std::string("one")});
    const std::string second =
        plugin.CallAsyncStaticMethod("fetch", record("ok:"), record("error:"), {std::string("fail")});
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind("Fetch#", 0), 0u) << first;
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    // The two answers may arrive in either order, so they are sorted before the comparison. The
    // thread flags need no sorting, as both must be true.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"error:refused fail", "ok:ONE"}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
    EXPECT_FALSE(engine::PluginCallbacks::Instance().Exists(first));
    EXPECT_FALSE(engine::PluginCallbacks::Instance().Exists(second));

    // A call the Java side refuses at once fires its error callback and leaves no object.
    std::string failure;
    const std::string refused =
        plugin.CallAsyncStaticMethod("asyncBoom", {}, [&](const std::string& m) { failure = m; });
    // Checked without pumping the dispatcher: the refusal has already been reported when the call
    // returns.
    EXPECT_NE(failure.find("no async here"), std::string::npos) << failure;
    EXPECT_FALSE(engine::PluginCallbacks::Instance().Exists(refused));
}

// The VM's check output goes to the process's standard output; read it around a block.
template <class Block>
std::string StdoutOf(Block block) {
    // Text still waiting in the C buffer belongs to the time before the block. Without this flush
    // it would be written into the temporary file.
    std::fflush(stdout);
    char path[] = "/tmp/jni-check-XXXXXX";
    const int fd = ::mkstemp(path);
    // Keeps a second descriptor for the real output, so that it can be put back after the block.
    // The switch is made on the descriptor because the VM writes there itself, and replacing a C++
    // stream buffer would not catch it.
    const int saved = ::dup(1);
    ::dup2(fd, 1);
    block();
    // Flushed again while output still goes to the file, or the end of the block's text would land
    // in the real output.
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    ::close(fd);
    // Opened anew by name, so reading starts at the beginning and not where the writing stopped.
    std::ifstream in(path);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ::unlink(path);
    return text;
}

TEST_F(JniBridge, TheMapFormReleasesEveryLocalReference) {
    engine::PluginAndroid plugin(Package, "TestPlugin");
    engine::NativeStringMap map;
    // Forty entries mean eighty Java strings for one call, well beyond the 16 local references JNI
    // promises room for by default.
    for (int i = 0; i < 40; ++i) map.emplace_back("key" + std::to_string(i), "value" + std::to_string(i));
    const std::string output = StdoutOf([&] {
        // This thread did not enter from Java, so no return to Java frees its local references.
        // The bridge has to release them itself, or they would pile up from round to round.
        for (int round = 0; round < 5; ++round) plugin.CallStaticMethod("takeMap", "event", map, 7);
        plugin.CallStaticMethod("takeMap", "empty", {}, 0);
        // The list form is checked as well: twenty rounds of eight strings would leave 160
        // references if none were released.
        for (int round = 0; round < 20; ++round)
            plugin.CallStaticText("join", {std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}});
    });
    // The VM prints a warning with these words when local references exceed the planned capacity,
    // so their absence is the actual check.
    EXPECT_EQ(output.find("JNI local refs"), std::string::npos) << output;
    const std::string calls = Take();
    EXPECT_NE(calls.find("event {key0=value0, key1=value1"), std::string::npos) << calls;
    EXPECT_NE(calls.find("7 size=40"), std::string::npos) << calls;
    EXPECT_NE(calls.find("empty {} 0 size=0"), std::string::npos) << "an empty map is still a map: " << calls;

    // The check does see references a native frame keeps.
    JNIEnv* env = engine::JniNativeBackend::Env(Vm());
    std::vector<jstring> kept;
    const std::string leaked = StdoutOf([&] {
        // Sixty-four references are held on purpose, followed by one more bridge call. If the VM
        // does not complain now, the clean result above meant nothing.
        for (int i = 0; i < 64; ++i) kept.push_back(env->NewStringUTF("kept"));
        plugin.CallStaticMethod("nothing");
    });
    // Released by hand, because later tests run on this same thread and would otherwise start with
    // these references still held.
    for (jstring s : kept) env->DeleteLocalRef(s);
    EXPECT_NE(leaked.find("JNI local refs"), std::string::npos) << "the VM's check is not on: " << leaked;
    Take();
}

TEST_F(JniBridge, AnalyticsLoggersPassTheEncodedParametersAsAHashMap) {
    BaseAnalyticsEvent event("tool_buy_event", 1);
    event.Parameters.Set("toolId", "Drill");
    event.Parameters.Set("price", int32_t(150));
    // The loggers treat these defaults differently. The velko line carries userId but not
    // deviceId, and the service line carries neither.
    AnalyticsParameters defaults;
    defaults.Set("userId", "u-1");
    defaults.Set("deviceId", "device-9");
    AnalyticsLoggerFactory::CreateVelkoLogger(NativePlatform::Android)->Track(event, defaults);
    AnalyticsLoggerFactory::CreateAnalyticsServiceLogger(NativePlatform::Android)->Track(event, defaults);
    AnalyticsLoggerFactory::CreateVelkoLogger(NativePlatform::Android)->SetUserId("u-1");
    // Each value travels as a small JSON text with its type beside it, so the integer 150 arrives
    // as the text "150" marked "Int".
    EXPECT_EQ(
        Take(),
        "velko tool_buy_event 1 {price={\"type\":\"Int\",\"data\":\"150\"}, "
        "toolId={\"type\":\"String\",\"data\":\"Drill\"}, userId={\"type\":\"String\",\"data\":\"u-1\"}}\n"
        "service tool_buy_event 1 {price={\"type\":\"Int\",\"data\":\"150\"}, "
        "toolId={\"type\":\"String\",\"data\":\"Drill\"}}\n"
        "velko userId u-1");
}

TEST_F(JniBridge, CrashReportingAndAttributionCallTheirNativeClasses) {
    auto crash = CrashReportingPluginFactory::Create(NativePlatform::Android);
    crash->Log("Bundles", "loaded");
    // The first argument Java receives is the first line of the stack text. "at A\nat B" gives "at
    // A", then the message, then the whole stack. A stack of one line appears twice, and an empty
    // one gives an empty first argument.
    crash->LogException("boom", "at A\nat B");
    crash->LogException("one line", "at A");
    crash->LogException("empty", "");
    crash->SetUserId("u-2");
    crash->SetString("world", "meadow");
    // The placement goes to Java as the enumerator's name, so renaming an enumerator would change
    // what is reported.
    AttributionEventsManager::LogAdView(AdPlacementType::AdsReward, NativePlatform::Android);
    AttributionEventsManager::LogAdClick(AdPlacementType::Banner, NativePlatform::Android);
    EXPECT_EQ(Take(),
              "log Bundles / loaded\n"
              "logException [at A] [boom] [at A\nat B]\n"
              "logException [at A] [one line] [at A]\n"
              "logException [] [empty] []\n"
              "setUserId u-2\n"
              "setString world / meadow\n"
              "view AdsReward\n"
              "click Banner");
}

TEST_F(JniBridge, RemoteConfigurationHandsTheDefaultsAndReadsTheService) {
    RemoteConfigurationPluginFactory::Override() = {};
    // The embedded values are global, so they are copied here and put back at the end of the test.
    EmbeddedRemoteConfiguration saved = RemoteConfigurationManager::Embedded();
    RemoteConfigurationManager::Embedded() = {};
    // The second entry has quotes in its key and a line break in its value. Both must be escaped
    // in the JSON handed to Java, as the expected text shows.
    RemoteConfigurationManager::Embedded()._countryBasedEmbeddedConfigurations = {
        {"GLOBAL", {{{"cross_app_video", "tavimo"}, {"odd \"id\"", "line\nbreak"}}}}};
    RemoteConfigurationManager::_cacheExpirationHours = 6;
    RemoteConfigurationManager::Init(NativePlatform::Android);
    // Each read is a call of its own to the native service, which the list of "get" lines below
    // confirms. The missing key is asked for too before the default is used.
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("quoted"), "a \"quoted\" text");
    EXPECT_TRUE(RemoteConfigurationManager::GetPrimitiveParameter<bool>("loud"));
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("missing"), "")
        << "no remote value and no embedded one: the type's default";
    EXPECT_EQ(Take(),
              "init {\"cross_app_video\":\"tavimo\",\"odd \\\"id\\\"\":\"line\\nbreak\"} 6.0 false\n"
              "get quoted\nget loud\nget missing");

    // Initialised a second time with the flag set. The value now comes from the embedded table,
    // and the empty record shows that not even "init" was sent.
    RemoteConfigurationManager::_forceEmbeddedConfiguration = true;
    RemoteConfigurationManager::Init(NativePlatform::Android);
    EXPECT_EQ(RemoteConfigurationManager::GetPrimitiveParameter<std::string>("cross_app_video"), "tavimo");
    EXPECT_EQ(Take(), "") << "forced to the embedded values, the native service is never asked";
    // These settings are static and the fixture's TearDown does not touch them, so the test has to
    // undo its changes itself.
    RemoteConfigurationManager::_forceEmbeddedConfiguration = false;
    RemoteConfigurationManager::_cacheExpirationHours = 12;
    RemoteConfigurationManager::Embedded() = saved;
    RemoteConfigurationManager::UsePlugin(nullptr);
}

TEST_F(JniBridge, DeviceInformationIsAskedEveryTimeAndAFailedReadIsNotKept) {
    auto extractor = VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor(NativePlatform::Android);
    VelkoDeviceInfo first = extractor->Extract();
    EXPECT_EQ(first.platform, "ANDROID");
    EXPECT_EQ(first.system, "system");
    EXPECT_EQ(first.deviceId, "deviceid");
    // None of the calls listed below asks for a user agent, so the field stays empty without any
    // failure.
    EXPECT_EQ(first.userAgent, "");
    // One failed read must not stop the rest: GetDeviceId comes after GetCountry in the list, and
    // its field is filled above.
    EXPECT_EQ(first.country, "") << "the failed read leaves the field empty";
    EXPECT_EQ(
        Take(),
        "GetSystem\nGetSystemVersion\nGetManufacturer\nGetDeviceModel\nGetSdkVersion\nGetVendorId\n"
        "GetAdvertisingId\nGetPushToken\nGetCloudId\nGetCarrierId\nGetTimeZone\nGetLanguage\nGetCountry\n"
        "GetDeviceId");
    EXPECT_EQ(extractor->Extract().country, "BR") << "asked again, not cached";
    Take();
}

// The video panels' platform level on the phone: the device information's SDK level, asked of
// the native side once.
TEST_F(JniBridge, ThePlatformLevelIsTheDevicesSdkLevelReadOnce) {
    const DevicePlatformLevel level(std::shared_ptr<IVelkoDeviceInfoExtractor>(
        VelkoDeviceInfoExtractorFactory::CreateVelkoDeviceInfoExtractor(NativePlatform::Android)));
    EXPECT_EQ(level(), 16);
    EXPECT_EQ(level(), 16);
    // Two reads of the level leave one call, and the other device getters are not touched, unlike
    // with a full Extract.
    EXPECT_EQ(Take(), "GetSdkVersion");
}

TEST_F(JniBridge, SecureStorageCachesReadsButNotFailedOnes) {
    auto storage = SecureStorageFactory::CreateSecureStorage(NativePlatform::Android);
    // Creating the storage already initialises the Java side, before any key is read.
    EXPECT_EQ(Take(), "init");
    EXPECT_EQ(storage->Get("absent"), "");
    EXPECT_EQ(storage->Get("absent"), "");
    EXPECT_EQ(Take(), "getString absent") << "an absent key is asked once";
    storage->Set("token", "t-1");
    // Answered from memory: the record below has no "getString token". The write itself did go to
    // Java, as "putString token".
    EXPECT_EQ(storage->Get("token"), "t-1");
    storage->Sync();
    storage->Remove("token");
    EXPECT_EQ(Take(), "putString token\nsave\nremove token");
    // Remove has to drop the remembered value as well as the stored one, or this would still
    // return "t-1".
    EXPECT_EQ(storage->Get("token"), "");
    EXPECT_EQ(Take(), "getString token") << "a removed key is asked again";

    EXPECT_EQ(storage->Get("flaky"), "") << "the store failed";
    // An empty answer and a failed read look the same to the caller but are kept differently.
    // "absent" above was remembered after one call, while "flaky" goes to Java again and gets its
    // value.
    EXPECT_EQ(storage->Get("flaky"), "steady") << "a failed read is not kept";
    EXPECT_EQ(Take(), "getString flaky\ngetString flaky");
}

}  // namespace

// The device's ad network form: calls go out through the bridge with the ad's handle, the
// Java network reports on its own thread, and the reports reach the controller's queue only
// when the main thread polls.
TEST_F(JniBridge, TheAdNetworkFormCallsThroughTheBridgeAndPollsItsReports) {
    // The report queue is static, so reports left by another test would be delivered by this
    // test's first Poll.
    AdNetworkAdsController::ClearQueue();
    engine::PluginAndroid stand(Package, "AdNetworkPluginEngineInterface");
    auto settle = [&] {
        // An error here is recorded as a test failure and does not leave the lambda, so the
        // remaining steps still run.
        try {
            stand.CallStaticMethod("settle");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    };
    AdNetworkAndroid network;
    std::vector<std::string> seen;
    bool ready = false;
    network.Initialize([&](const AdNetworkInitStatus& status) { ready = status.AnyReady(); });
    // The text is copied into each callback, which runs later, during a Poll. The list is shared
    // by reference so that the order across both ads is visible.
    auto note = [&](const std::string& what) { return [&seen, what] { seen.push_back(what); }; };
    AdObjectCallbacks callbacks;
    callbacks.loaded = note("loaded");
    callbacks.opening = note("opening");
    callbacks.earnedReward = note("earned");
    callbacks.closed = note("closed");
    callbacks.failedToLoad = [&](const std::string& e) { seen.push_back("failed:" + e); };
    auto video = network.MakeRewarded("unit/video", callbacks);
    auto empty = network.MakeInterstitial("unit/nofill", callbacks);
    video->Load({});
    empty->Load({});
    settle();
    EXPECT_TRUE(seen.empty()) << "nothing reaches the game before the main thread polls";
    network.Poll();
    EXPECT_TRUE(ready);
    // One Poll delivers what both loads reported, in the order the loads were asked for. An ad
    // without fill ends in its failure callback and not in "loaded".
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "failed:No fill"}));
    video->Show();
    settle();
    network.Poll();
    // Two reports came from loading and three more from showing the video. "closed" has to be the
    // last of them.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.back(), "closed");
    // Giving up an ad object sends a destroy call with its handle. The handles were given out from
    // 1 in creation order, so the record below ends with 1 and then 2.
    video.reset();
    empty.reset();
    EXPECT_EQ(Take(),
              "ads initialize\nads create 1 2 unit/video 0x0 @0\nads create 2 0 unit/nofill 0x0 @0\n"
              "ads load 1\nads load 2\nads show 1\nads destroy 1\nads destroy 2");
    // Text that is not in the form of a report is refused with false and does not throw.
    EXPECT_FALSE(network.Dispatch("not a report"));
}
