#pragma once
// The local service as the desktop game starts it in-process, for tests that link the whole game:
// its database file in the data folder, the account keys of the game's settings, the shipped
// backend catalogue, and the account client and the backend manager pointed at it. Also a wait bounded by the wall clock, for answers that take real time.
// Header only.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/account/AccountServiceSettings.h"
#include "backend/manager/BrimbleCloudsManager.h"
#include "engine/storage/DataFolders.h"
#include "engine/core/Runtime.h"
#include "server/GameService.h"
#include "server/account/AccountStore.h"

namespace vgtest {

// Stops the service and forgets its address when it goes.
struct InProcessService {
    explicit InProcessService(const std::string& dataDir) {
        const vg::AccountServiceSettings keys = vg::AccountServiceSettings::FromStoredSettings();
        vg::GameService::Options options;
        options.databasePath = (std::filesystem::path(dataDir) / vg::GameService::DatabaseFileName).string();
        options.accountKeys = {keys.applicationKey, keys.applicationSecret};
        // The catalogue the game ships, as the desktop game seeds its service.
        const auto catalogue = std::filesystem::path(engine::DataFolders::EmbeddedDataPath()) / "backend" / "catalogue.json";
        if (std::filesystem::exists(catalogue)) options.catalogue = vg::BackendCatalogue::Load(catalogue.string());
        service = std::make_unique<vg::GameService>(options);
        started = service->Start();
        vg::AccountServiceSettings::ProcessBaseUrl() = service->BaseUrl();
        vg::BrimbleCloudsManager::ConfiguredRoot() = service->BackendRootUrl();
    }
    ~InProcessService() {
        service.reset();
        vg::AccountServiceSettings::ProcessBaseUrl().clear();
        vg::BrimbleCloudsManager::ConfiguredRoot().clear();
    }
    InProcessService(const InProcessService&) = delete;
    InProcessService& operator=(const InProcessService&) = delete;

    int64_t Accounts() {
        return service->Database().Transaction(
            [](vg::store::Connection& db) { return vg::AccountStore::AccountCount(db); });
    }
    // The coin balance the service holds for its first account; -1 before there is one.
    int64_t CoinsOfTheOnlyAccount() {
        return service->Database().Transaction([](vg::store::Connection& db) {
            auto q = db.Prepare("SELECT balance FROM wallets ORDER BY account_id LIMIT 1");
            return q.Step() ? int64_t(q.Int(0)) : int64_t(-1);
        });
    }
    vg::LocalServer& Server() { return service->Server(); }

    std::unique_ptr<vg::GameService> service;
    bool started = false;
};

// Steps frames of `step` until `done` holds or `seconds` of wall-clock time pass.
inline bool WaitFor(engine::Runtime& rt, float step, const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        rt.Step(step);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace vgtest
