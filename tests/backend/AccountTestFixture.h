#pragma once
// The account client against a real local service on a loopback port: a fresh data folder (stored
// settings and secure storage), the service's database in memory, an account manager with its
// settle pauses off, and waits bounded by the wall clock.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/AccountManager.h"
#include "backend/VelkoApi.h"
#include "backend/account/AccountServiceSettings.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Task.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "server/GameService.h"
#include "server/account/AccountStore.h"
#include "server/store/UserTokens.h"
#include "tests/support/TempFolder.h"

namespace vgtest {

class AccountServiceTest : public ::testing::Test {
protected:
    // Longest any one case may take: a hang ends by the client's time-out well before it.
    static constexpr auto kBound = std::chrono::seconds(20);
    static constexpr int kClientTimeoutMs = 1500;

    void SetUp() override {
        engine::DataFolders::SetPersistentDataPath(folder.Path());
        engine::Settings::UseFolder(folder.Path());
        vg::VelkoApi::ReleaseInstance();
        const vg::AccountServiceSettings keys = vg::AccountServiceSettings::FromStoredSettings();
        vg::GameService::Options options;
        options.accountKeys = {keys.applicationKey, keys.applicationSecret};
        service = std::make_unique<vg::GameService>(options);
        ASSERT_TRUE(service->Start());
        vg::AccountServiceSettings::ProcessBaseUrl() = service->BaseUrl();
        UseClientTimeout(kClientTimeoutMs);
        manager = engine::Entity::Create("AccountManager")->AddComponent<vg::AccountManager>();
        manager->signUpSettleSeconds = 0;
        manager->signInSettleSeconds = 0;
    }
    void TearDown() override {
        // Nothing may still be in flight when the client goes.
        vg::VelkoApi::ReleaseInstance();
        service.reset();
        vg::AccountServiceSettings::ProcessBaseUrl().clear();
        engine::Settings::UseFolder("");
        engine::DataFolders::ResetToDefaults();
    }

    // Makes the single client again with a shorter time-out than the default, so hangs end soon.
    void UseClientTimeout(int timeoutMs) {
        vg::VelkoApi::ReleaseInstance();
        vg::VelkoApi& api = Api();
        const vg::AccountServiceSettings keys = vg::AccountServiceSettings::FromStoredSettings();
        api.Client() =
            vg::VelkoClient(service->BaseUrl(), keys.applicationKey, keys.applicationSecret, timeoutMs);
    }

    static vg::VelkoApi& Api() {
        const vg::AccountServiceSettings keys = vg::AccountServiceSettings::FromStoredSettings();
        return vg::VelkoApi::Instance(keys.baseUrl, keys.applicationKey, keys.applicationSecret);
    }

    // Steps frames until `done` holds or the bound passes; whether it held.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kBound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            rt.Step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    template <class T>
    bool Await(const engine::Task<T>& task) {
        return Until([&] { return task.IsCompleted(); });
    }
    bool Await(const engine::RoutineHandle& handle) {
        return Until([&] { return !handle.IsRunning(); });
    }

    int64_t AccountCount() {
        return service->Database().Transaction(
            [](vg::store::Connection& db) { return vg::AccountStore::AccountCount(db); });
    }
    std::string StoredToken() { return Api().HasAuthToken() ? StoredTokenText() : std::string(); }
    std::string StoredTokenText() {
        auto storage = vg::SecureStorageFactory::CreateSecureStorage();
        return storage->Get(vg::VelkoApi::AuthTokenKey);
    }

    // Runs the manager's Authenticate to its end; the tokens handed to the callback.
    std::vector<std::string> Authenticate() {
        auto results = std::make_shared<std::vector<std::string>>();
        auto handle =
            manager->Authenticate([results](const std::string& token) { results->push_back(token); });
        EXPECT_TRUE(Await(handle)) << "Authenticate never ended";
        return *results;
    }

    TempFolder folder{"backend-account"};
    engine::Runtime rt;
    std::unique_ptr<vg::GameService> service;
    vg::AccountManager* manager = nullptr;
};

}  // namespace vgtest
