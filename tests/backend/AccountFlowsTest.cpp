// The account client and manager against the local service over loopback HTTP: every operation,
// the stored-token rules, and a matrix of misbehaving answers in which every caller hears back
// exactly once and nothing hangs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/account/VelkoClient.h"
#include "engine/net/HttpClient.h"
#include "services/UserStatistics.h"
#include "tests/backend/AccountTestFixture.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/AccountMessages.h"
#include "vocabulary/messages/BrimbleCloudsErrorMessages.h"

using namespace vg;
using vgtest::AccountServiceTest;

namespace {

constexpr const char* kUserSessions = "/v1/users/sessions";
constexpr const char* kAuthSessions = "/v1/auth/sessions";
constexpr const char* kAnonymous = "/v1/identity/anonymous/sign-up";
constexpr const char* kEmailSignUp = "/v1/identity/email/sign-up";
constexpr const char* kLink = "/v1/users/credentials/link";
constexpr const char* kReset = "/v1/identity/email/reset-password";
constexpr const char* kReissue = "/v1/auth/sessions/tzorb/token";

// Counts the messages of one type while it lives.
template <class Message>
struct Heard : IMessageSubscriber<Message> {
    Heard() { MessageBroadcaster::Instance().Subscribe<Message>(this); }
    ~Heard() override { MessageBroadcaster::Instance().Unsubscribe<Message>(this); }
    void OnMessageReceived(const Message& message) override {
        ++count;
        if constexpr (std::is_same_v<Message, SessionTokenCreatedMessage>) last = message.UserToken();
    }
    int count = 0;
    std::string last;
};

// One flow's callbacks, counted.
struct Outcome {
    int successes = 0;
    std::vector<std::string> errors;
    AccountManager::SuccessCallback Success() {
        return [this] { ++successes; };
    }
    AccountManager::ErrorCallback Error() {
        return [this](const std::string& text) { errors.push_back(text); };
    }
    int Calls() const { return successes + static_cast<int>(errors.size()); }
};

TEST_F(AccountServiceTest, AFirstSessionMakesOneAnonymousAccountAndTheNextReusesIt) {
    Heard<SessionTokenCreatedMessage> tokens;
    const auto first = Authenticate();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(first[0].empty());
    EXPECT_EQ(manager->UserToken(), first[0]);
    EXPECT_FALSE(manager->UserId().empty());
    EXPECT_TRUE(Api().HasAuthToken());
    EXPECT_EQ(service->Server().RequestsFor(kAnonymous).size(), 1u);
    ASSERT_TRUE(Until([&] { return tokens.count == 1; }));
    EXPECT_EQ(tokens.last, first[0]);

    // The user token is one the backend side accepts: the shared table knows its account.
    auto account = service->Database().Transaction(
        [&](store::Connection& db) { return store::UserTokens::AccountOf(db, first[0]); });
    EXPECT_TRUE(account.has_value());

    const std::string stored = StoredToken();
    const auto second = Authenticate();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].empty());
    EXPECT_NE(second[0], first[0]) << "every start opens a new user session";
    EXPECT_EQ(StoredToken(), stored);
    EXPECT_EQ(service->Server().RequestsFor(kAnonymous).size(), 1u);
    EXPECT_EQ(AccountCount(), 1);
}

TEST_F(AccountServiceTest, EveryRequestCarriesTheKeyAndASignatureOverItsRawBody) {
    Authenticate();
    const auto keys = AccountServiceSettings::FromStoredSettings();
    const auto records = service->Server().Requests();
    ASSERT_GE(records.size(), 3u);
    for (const auto& record : records) {
        EXPECT_EQ(record.Header("x-vlko-application-key"), keys.applicationKey);
        EXPECT_EQ(record.Header("x-vlko-signature").size(), 44u);
        EXPECT_EQ(record.Header("Content-Type"), "application/json");
        EXPECT_FALSE(record.Header("Authorization").size()) << "only the link sends a bearer token";
        EXPECT_EQ(record.status, 200);
    }
}

TEST_F(AccountServiceTest, TheServiceRefusesAWrongKeyAWrongSecretAndATamperedBody) {
    const auto keys = AccountServiceSettings::FromStoredSettings();
    struct Case {
        const char* name;
        VelkoClient client;
    };
    Case cases[] = {
        {"key", VelkoClient(service->BaseUrl(), "not-the-key", keys.applicationSecret)},
        {"secret", VelkoClient(service->BaseUrl(), keys.applicationKey, "WRONGwrongWRONGwrongWRON")}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = c.client.AnonymousSignUpAsync({});
        ASSERT_TRUE(Await(task));
        try {
            task.Result();
            ADD_FAILURE() << "accepted";
        } catch (const VelkoClientUnauthorizedException& e) {
            EXPECT_FALSE(e.Description().empty());
        }
    }
    // A body changed after signing: the signature covers the bytes that arrive.
    const VelkoClient good(service->BaseUrl(), keys.applicationKey, keys.applicationSecret);
    engine::HttpRequest request;
    request.method = "POST";
    request.url = service->BaseUrl() + kAnonymous;
    request.body = R"({"deviceInfo":{"platform":"ANDROID"}})";
    request.headers = {
        {"Content-Type", "application/json"},
        {"x-vlko-application-key", keys.applicationKey},
        {"x-vlko-signature", good.GenerateRequestSignature("POST", kAnonymous, "", R"({"deviceInfo":{}})")}};
    engine::HttpResponse response = engine::HttpClient::Perform(request);
    EXPECT_EQ(response.status, 401);
    EXPECT_NE(response.body.find("\"statusCode\":401"), std::string::npos);
    EXPECT_NE(response.body.find("\"description\""), std::string::npos);
    EXPECT_EQ(AccountCount(), 0);
}

TEST_F(AccountServiceTest, SignUpWithASessionLinksTheEmailAndRedeemsTheRewardOnce) {
    Authenticate();
    const std::string anonymousToken = manager->UserToken();
    const std::string stored = StoredToken();
    int redeemed = 0;
    manager->redeemSignUpMission = [&] { ++redeemed; };
    Outcome outcome;
    ASSERT_TRUE(Await(manager->SignUp(outcome.Success(), outcome.Error(), "kid@example.com", "secret1")));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(redeemed, 1);
    EXPECT_EQ(AccountManager::GetLoginType(), AccountManager::LoginType::Email);
    EXPECT_TRUE(AccountManager::IsEmailLoggedIn());
    EXPECT_EQ(AccountManager::UserEmail(), "kid@example.com");
    EXPECT_EQ(manager->UserToken(), anonymousToken) << "linking keeps the session";
    EXPECT_EQ(StoredToken(), stored);
    ASSERT_EQ(service->Server().RequestsFor(kLink).size(), 1u);
    EXPECT_EQ(service->Server().RequestsFor(kLink)[0].Header("Authorization").rfind("Bearer ", 0), 0u);
    EXPECT_EQ(AccountCount(), 1);

    // The same address again: the service says no in a 200, and nothing more happens.
    Outcome again;
    ASSERT_TRUE(Await(manager->SignUp(again.Success(), again.Error(), "kid@example.com", "secret1")));
    EXPECT_EQ(again.Calls(), 1);
    ASSERT_EQ(again.errors.size(), 1u);
    EXPECT_NE(again.errors[0].find("already registered"), std::string::npos);
    EXPECT_EQ(service->Server().RequestsFor(kLink).size(), 1u);
    EXPECT_EQ(redeemed, 1);
}

TEST_F(AccountServiceTest, AFailedLinkRedeemsNothingAndSaysWhy) {
    Authenticate();
    int redeemed = 0;
    manager->redeemSignUpMission = [&] { ++redeemed; };
    ServerFault refused;
    refused.status = 422;
    refused.contentType = "application/json";
    refused.body =
        R"({"statusCode":422,"status":"EMAIL_ALREADY_REGISTERED","description":"This email is already registered"})";
    service->Server().AddFault(kLink, refused);
    Outcome outcome;
    ASSERT_TRUE(Await(manager->SignUp(outcome.Success(), outcome.Error(), "other@example.com", "secret1")));
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.errors[0], "This email is already registered");
    EXPECT_EQ(redeemed, 0);
    EXPECT_EQ(AccountManager::GetLoginType(), AccountManager::LoginType::Anonymous);
}

TEST_F(AccountServiceTest, SignInReplacesTheAccountOnlyOnceItsSessionOpened) {
    // An e-mail account made on another device.
    Authenticate();
    Outcome made;
    ASSERT_TRUE(Await(manager->SignUp(made.Success(), made.Error(), "owner@example.com", "rightpass")));
    ASSERT_EQ(made.successes, 1);
    const std::string emailUser = manager->UserId();

    // This device: a fresh anonymous account.
    manager->SignOut();
    EXPECT_TRUE(manager->UserToken().empty()) << "sign-out forgets the session";
    EXPECT_FALSE(Api().HasAuthToken());
    Authenticate();
    const std::string anonymousStored = StoredToken();
    const std::string anonymousUser = manager->UserId();
    ASSERT_NE(anonymousUser, emailUser);

    Outcome wrong;
    ASSERT_TRUE(Await(manager->SignIn(wrong.Success(), wrong.Error(), "owner@example.com", "wrongpass")));
    ASSERT_EQ(wrong.errors.size(), 1u);
    EXPECT_NE(wrong.errors[0].find("password"), std::string::npos);
    EXPECT_EQ(StoredToken(), anonymousStored);
    EXPECT_EQ(AccountManager::GetLoginType(), AccountManager::LoginType::Anonymous);

    // The user session fails after the auth session succeeded: the old account stays.
    ServerFault broken;
    broken.status = 500;
    service->Server().AddFault(kUserSessions, broken);
    Outcome failed;
    ASSERT_TRUE(Await(manager->SignIn(failed.Success(), failed.Error(), "owner@example.com", "rightpass")));
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_FALSE(failed.errors[0].empty());
    EXPECT_EQ(StoredToken(), anonymousStored);
    EXPECT_EQ(manager->UserId(), anonymousUser);

    Heard<SessionTokenCreatedMessage> tokens;
    Outcome signedIn;
    ASSERT_TRUE(
        Await(manager->SignIn(signedIn.Success(), signedIn.Error(), "owner@example.com", "rightpass")));
    EXPECT_EQ(signedIn.successes, 1);
    EXPECT_NE(StoredToken(), anonymousStored);
    EXPECT_EQ(manager->UserId(), emailUser);
    EXPECT_EQ(AccountManager::GetLoginType(), AccountManager::LoginType::Email);
    ASSERT_TRUE(Until([&] { return tokens.count == 1; }));
    EXPECT_EQ(tokens.last, manager->UserToken());

    // The next start goes on with the e-mail account.
    const auto next = Authenticate();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(manager->UserId(), emailUser);
    EXPECT_TRUE(AccountManager::IsEmailLoggedIn());
}

TEST_F(AccountServiceTest, SignUpWithoutASessionSignsInToTheNewAccount) {
    Outcome outcome;
    int redeemed = 0;
    manager->redeemSignUpMission = [&] { ++redeemed; };
    ASSERT_TRUE(Await(manager->SignUp(outcome.Success(), outcome.Error(), "new@example.com", "secret1")));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(redeemed, 1);
    EXPECT_FALSE(manager->UserToken().empty());
    EXPECT_TRUE(AccountManager::IsEmailLoggedIn());
    EXPECT_EQ(AccountCount(), 1);
}

TEST_F(AccountServiceTest, TheRecoveryRequestIsSentAndAnswered) {
    Outcome outcome;
    ASSERT_TRUE(Await(manager->SendRecoverEmail(outcome.Success(), outcome.Error(), "kid@example.com")));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(service->Server().RequestsFor(kReset).size(), 1u);
    Outcome bad;
    ASSERT_TRUE(Await(manager->SendRecoverEmail(bad.Success(), bad.Error(), "not an address")));
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors[0].find("email"), std::string::npos);
}

TEST_F(AccountServiceTest, AnOlderInstallsTokenIsReissuedOnceBeforeTheSession) {
    Authenticate();
    const std::string old = StoredToken();
    engine::Settings::SetInt(VelkoApi::VelkoAuthTokenMigratedKey, 0);
    service->Server().ClearRequests();
    const auto result = Authenticate();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_FALSE(result[0].empty());
    const auto records = service->Server().Requests();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].path, kReissue);
    EXPECT_EQ(records[1].path, kUserSessions);
    EXPECT_TRUE(Api().IsAuthTokenMigrated());
    EXPECT_NE(StoredToken(), old);
    EXPECT_FALSE(StoredToken().empty());
}

TEST_F(AccountServiceTest, ParallelAuthenticationsShareOneSessionAndEveryCallerHears) {
    std::vector<std::string> a, b;
    manager->Authenticate([&](const std::string& t) { a.push_back(t); });
    auto handle = manager->Authenticate([&](const std::string& t) { b.push_back(t); });
    ASSERT_TRUE(Await(handle));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(service->Server().RequestsFor(kUserSessions).size(), 1u);
    EXPECT_EQ(AccountCount(), 1);
}

// A refused stored token is kept through a glitch and dropped only after refusals at
// RejectedStartsBeforeReset different starts.
TEST_F(AccountServiceTest, ARefusedStoredTokenIsKeptUntilSeveralStartsRefusedIt) {
    Authenticate();
    const std::string stored = StoredToken();

    ServerFault once;
    once.status = 401;
    service->Server().AddFault(kUserSessions, once);
    EXPECT_EQ(Authenticate(), std::vector<std::string>{""}) << "the caller hears of the failure";
    EXPECT_EQ(StoredToken(), stored) << "one refusal is not enough to forget the account";
    const auto retried = Authenticate();
    ASSERT_EQ(retried.size(), 1u);
    EXPECT_FALSE(retried[0].empty()) << "the kept token works again";

    ServerFault always;
    always.status = 401;
    always.times = -1;
    service->Server().AddFault(kUserSessions, always);
    for (int start = 1; start < VelkoApi::RejectedStartsBeforeReset; ++start) {
        UserStatistics::SetNumberOfDeviceSessions(UserStatistics::NumberOfDeviceSessions() + 1);
        Authenticate();
        Authenticate();  // a second refusal in the same start counts once
        EXPECT_EQ(StoredToken(), stored) << "start " << start;
    }
    UserStatistics::SetNumberOfDeviceSessions(UserStatistics::NumberOfDeviceSessions() + 1);
    Authenticate();
    EXPECT_FALSE(Api().HasAuthToken()) << "refused at every one of several starts: dropped";

    service->Server().ClearFaults();
    const auto fresh = Authenticate();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_FALSE(fresh[0].empty());
    EXPECT_EQ(AccountCount(), 2) << "the next start makes a new anonymous account";
}

struct FaultCase {
    const char* name;
    ServerFault fault;
    // Whether the flow still succeeds (a delay only slows it).
    bool succeeds;
    // The connection message goes on the bus.
    bool connectionError;
};

ServerFault Status(int status, std::string body = {}, std::string type = {}) {
    ServerFault f;
    f.status = status;
    f.body = std::move(body);
    f.contentType = std::move(type);
    return f;
}

std::vector<FaultCase> FaultCases() {
    std::vector<FaultCase> cases;
    cases.push_back({"200 without a body", Status(200), false, false});
    cases.push_back({"201 without a body", Status(201), false, false});
    cases.push_back({"204", Status(204), false, false});
    cases.push_back({"200 not JSON", Status(200, "<html>hello</html>", "text/html"), false, false});
    cases.push_back(
        {"404",
         Status(404, R"({"statusCode":404,"status":"NOT_FOUND","description":"Gone"})", "application/json"),
         false, false});
    cases.push_back({"408", Status(408), false, false});
    cases.push_back({"422 with a code",
                     Status(422, R"({"statusCode":422,"status":"SOME_CODE","description":"Refused"})",
                            "application/json"),
                     false, false});
    cases.push_back({"500", Status(500), false, false});
    cases.push_back({"401 always",
                     [] {
                         ServerFault f = Status(401);
                         f.times = -1;
                         return f;
                     }(),
                     false, false});
    ServerFault type;
    type.contentType = "text/html";
    cases.push_back({"wrong content type", type, false, false});
    ServerFault delay;
    delay.delay = std::chrono::milliseconds(300);
    cases.push_back({"delay", delay, true, false});
    ServerFault hang;
    hang.hang = true;
    cases.push_back({"hang until the time-out", hang, false, true});
    ServerFault drop;
    drop.dropConnection = true;
    cases.push_back({"dropped connection", drop, false, true});
    return cases;
}

// Every fault on each step of the e-mail sign-in: one callback, with a readable text, in bounded time.
TEST_F(AccountServiceTest, EveryFaultOnEveryStepEndsWithOneCallbackAndAReadableText) {
    Authenticate();
    Outcome made;
    ASSERT_TRUE(Await(manager->SignUp(made.Success(), made.Error(), "faults@example.com", "secret1")));
    ASSERT_EQ(made.successes, 1);
    for (const char* path : {kAuthSessions, kUserSessions}) {
        for (const FaultCase& c : FaultCases()) {
            SCOPED_TRACE(std::string(path) + ": " + c.name);
            service->Server().ClearFaults();
            service->Server().AddFault(path, c.fault);
            Heard<BrimbleCloudsConnectionError> connection;
            Outcome outcome;
            const auto started = std::chrono::steady_clock::now();
            auto handle =
                manager->SignIn(outcome.Success(), outcome.Error(), "faults@example.com", "secret1");
            ASSERT_TRUE(Await(handle)) << "never ended";
            EXPECT_LT(std::chrono::steady_clock::now() - started, kBound);
            // Late deliveries would show up as a second call.
            for (int i = 0; i < 5; ++i) rt.Step(1 / 60.f);
            EXPECT_EQ(outcome.Calls(), 1);
            EXPECT_EQ(outcome.successes, c.succeeds ? 1 : 0);
            for (const std::string& text : outcome.errors) EXPECT_FALSE(text.empty());
            if (c.connectionError) {
                EXPECT_GE(connection.count, 1);
                ASSERT_EQ(outcome.errors.size(), 1u);
                EXPECT_EQ(outcome.errors[0], VelkoClient::ConnectionFailedText);
            } else {
                EXPECT_EQ(connection.count, 0);
            }
        }
    }
}

// The same faults on the session a start makes: the caller always gets its result, the stored
// token survives, and no fault is mistaken for a new device.
TEST_F(AccountServiceTest, EveryFaultOnTheStartSessionLeavesTheStoredAccount) {
    Authenticate();
    const std::string stored = StoredToken();
    for (const FaultCase& c : FaultCases()) {
        SCOPED_TRACE(c.name);
        service->Server().ClearFaults();
        service->Server().AddFault(kUserSessions, c.fault);
        // Each case is a start of its own, so refusals never add up to dropping the account.
        engine::Settings::DeleteKey(VelkoApi::RejectedStartsKey);
        const auto result = Authenticate();
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].empty(), !c.succeeds);
        EXPECT_EQ(StoredToken(), stored);
    }
    EXPECT_EQ(AccountCount(), 1);
    EXPECT_EQ(service->Server().RequestsFor(kAnonymous).size(), 1u);
}

TEST_F(AccountServiceTest, ASecondInstanceCallReturnsTheFirstInstance) {
    VelkoApi& first = Api();
    VelkoApi& second = VelkoApi::Instance("http://127.0.0.1:9", "other-key", "other-secret");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Client().BaseUrl(), service->BaseUrl());
}

TEST_F(AccountServiceTest, ALinkNeedsAUserTokenTheServiceIssued) {
    auto task = Api().AddNewEmailCredential("x@example.com", "secret1", "made-up-token");
    ASSERT_TRUE(Await(task));
    EXPECT_THROW(task.Result(), VelkoClientUnauthorizedException);
    auto empty = Api().AddNewEmailCredential("x@example.com", "secret1", "");
    ASSERT_TRUE(Await(empty));
    EXPECT_THROW(empty.Result(), VelkoClientUnauthorizedException);
    EXPECT_TRUE(service->Server().RequestsFor(kLink)[1].Header("Authorization").empty())
        << "an empty session token sends no Authorization header";
}

TEST_F(AccountServiceTest, TheAuthSessionCanBeLookedUpByItsToken) {
    Authenticate();
    auto task = Api().GetAuthSession(StoredToken());
    ASSERT_TRUE(Await(task));
    EXPECT_EQ(task.Result().userId, manager->UserId());
    EXPECT_EQ(task.Result().identityType, "ANONYMOUS");
    auto unknown = Api().GetAuthSession("0000");
    ASSERT_TRUE(Await(unknown));
    try {
        unknown.Result();
        ADD_FAILURE() << "found";
    } catch (const VelkoClientException& e) {
        EXPECT_EQ(e.HttpStatus(), 404);
        EXPECT_EQ(std::string(e.what()), "NOT_FOUND");
    }
}

}  // namespace
