#pragma once
// The one way the game talks to the game backend: runs each call, refreshes a refused session
// token once (one refresh at a time, shared by every call that met the refusal), turns a lost
// connection into a bus message, keeps the last coin balance, inventory and item board in the
// local cache, and announces results on the bus. Main thread only.
//
// Every operation calls exactly one of its callbacks (when set): its success callback, or its
// error callback with the status, also when the token cannot be refreshed, when a success
// carries no readable reply and when the operation fails inside.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/BrimbleCloudsApi.h"
#include "backend/cache/BrimbleCloudsLocal.h"
#include "engine/core/SceneSingleton.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/AccountMessages.h"

namespace vg {

class BrimbleCloudsManager : public SceneSingleton<BrimbleCloudsManager>,
                             public IMessageSubscriber<SessionTokenCreatedMessage> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.BrimbleClouds.BrimbleCloudsManager";

    using Done = std::function<void()>;
    using StatusError = std::function<void(BrimbleCloudsStatus)>;
    // Asks the account side for a fresh session token; the answer is the token, or none when
    // no session could be made. Must answer exactly once.
    using Authenticator = std::function<void(std::function<void(std::optional<std::string>)>)>;

    // Configuration (the scene builder sets these, then calls Setup).
    // The backend's root ("https://host"); requests go below root + "/api".
    std::string _backendRoot;
    // The cache's embedded default (JSON text).
    std::string _embeddedBrimbleCloudLocal;
    int _requestTimeoutMs = BrimbleCloudsClient::DefaultTimeoutMs;
    Authenticator _authenticate;
    // Game seconds a token refresh may wait for the account side; then the calls waiting on it
    // end as refused, and a later answer is ignored.
    float _authenticateTimeoutSeconds = 30;
    // Told of every bought offer after balance and inventory are applied (the store equips a
    // bought character, announces the purchase success of its product).
    std::function<void(const BrimbleCloudsOffer&)> _onOfferPurchased;

    // The stored setting that points the game at a backend of its own choosing.
    static constexpr const char* BackendRootKey = "GameBackendRootUrl";

    // The backend root the game was started with (a stored setting, a command-line address or
    // the in-process service); the scene builder configures the manager with it.
    static std::string& ConfiguredRoot() {
        static std::string root;
        return root;
    }

    // Creates the API object from the configuration and reads the cache.
    void Setup();
    bool IsSetUp() const { return _api != nullptr; }

    // A new session token: the API takes it; the first one of a sign-in runs the start-up fetch.
    void OnSessionTokenCreated(const std::string& userToken);
    void OnMessageReceived(const SessionTokenCreatedMessage& message) override {
        OnSessionTokenCreated(message.UserToken());
    }
    void FetchAllOnStartup();
    void ForceFetchAll();
    bool AlreadyFetchAll() const { return _alreadyFetchAll; }
    // Forgets the token and the cached data, also on disk.
    void SignOut();
    void ClearCache();

    // Last-known values (no backend call).
    int32_t GetLastUpdatedCoinsBalance() const { return _local.CurrentCoinsBalance; }
    const BrimbleCloudsUserInventory& GetLastUpdatedInventory() const { return _local.Inventory; }
    GetItemBoardResponse GetLastUpdatedItemBoard() const { return _local.ItemBoard; }

    // Fetches.
    void FetchRemoteCoinsBalance(std::function<void(int32_t)> localState = {}, Done onSuccess = {},
                                 StatusError onError = {});
    void FetchRemoteInventory(Done onSuccess = {}, StatusError onError = {});
    void FetchItemBoard(std::function<void(const GetItemBoardResponse&)> localState = {}, Done onSuccess = {},
                        StatusError onError = {});
    void FetchMissions(Done onSuccess = {}, Done onError = {});
    void FetchEventsBoard(Done onSuccess = {}, Done onError = {});
    void FetchStarHuntInfo(Done onSuccess = {}, Done onError = {});
    void FetchRemoteLootBoxes(std::function<void(const BrimbleCloudsLootBoxProfile&)> onSuccess = {},
                              StatusError onError = {});
    void GetDailyMissionConfiguration(std::function<void(const GetDailyMissionConfigurationResponse&)> onValueReceived,
                                      std::function<void(int)> error = {});
    void GetDailyQuestConfiguration(std::function<void(const GetDailyQuestConfigurationResponse&)> onValueReceived,
                                    std::function<void(int)> error = {});
    void GetWelcomeMissionConfiguration(std::function<void(const GetWelcomeMissionConfigurationResponse&)> onValueReceived,
                                        std::function<void(int)> error = {});
    void GetSignUpMissionConfiguration(std::function<void(const GetSignUpMissionConfigurationResponse&)> onValueReceived,
                                       std::function<void(int)> error = {});

    // Purchases, loot boxes and redeeming.
    void PurchaseSoftCurrencyOffer(const std::string& offerId,
                                   std::function<void(const BrimbleItemPurchaseWithSoftCurrencyResult&)> onSuccess = {},
                                   StatusError onError = {});
    bool IsPurchaseRunning(const std::string& offerId) const { return _purchasesRunning.count(offerId) > 0; }
    void GetLootBoxInfo(const std::string& boxId, std::function<void(const BrimbleCloudsLootBoxInfo&)> onSuccess = {},
                        StatusError onError = {});
    void OpenLootBox(const std::string& boxId, LootBoxPrizeType prizeType,
                     std::function<void(const BrimbleCloudsOpenLootBoxResult&)> onSuccess = {}, StatusError onError = {});
    void GetMissionReward(std::function<void(const PostRedeemMissionRewardResponse&)> onValueReceived,
                          std::function<void(int, const std::string&)> error, const std::string& type,
                          const std::string& filter, const std::string& date, const std::string& questId);
    // `onError` is told of every refusal or failure (after the loading window came down).
    void RedeemStarHuntEvent(std::function<void(const PostStarHuntEventRedeemResponse&)> onValueReceived,
                             const std::string& editionId, const std::string& type, const std::string& filter, int32_t score,
                             const std::string& mapId, int32_t attempts, StatusError onError = {});

    // Applies a balance / an inventory as a fetch does (announcing what changed).
    void UpdateCoinsBalance(int32_t coins);
    void UpdateInventory(const BrimbleCloudsUserInventory& inventory);

    BrimbleCloudsApi* Api() { return _api.get(); }
    // Calls waiting for the token refresh under way.
    std::size_t RefreshWaiters() const { return _refreshWaiters.size(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class T>
    using Handler = std::function<void(ApiResult<T>&)>;

    // Runs `call`; a refused token is refreshed once (when `mayRefresh`) and the call repeated.
    // `handle` gets the final result exactly once; a failure inside arrives as Unknown.
    template <class T>
    void Run(std::function<engine::Task<ApiResult<T>>()> call, Handler<T> handle, bool mayRefresh);
    // The common result handling: NoConnection is announced; success or error callbacks.
    template <class T>
    void Common(std::function<engine::Task<ApiResult<T>>()> call, std::function<void(T&)> onSuccess,
                std::function<void(BrimbleCloudsStatus, ApiResult<T>&)> onError);
    template <class T>
    void Configuration(std::function<engine::Task<ApiResult<T>>()> call, std::function<void(const T&)> onValue,
                       std::function<void(int)> error);
    // One refresh at a time: every caller waits for the same one; `then(true)` with a new token.
    void RefreshVelkoToken(std::function<void(bool)> then);
    void ShowLoading();
    void HideLoading();

    std::unique_ptr<BrimbleCloudsApi> _api;
    BrimbleCloudsLocal _local;
    bool _alreadyFetchAll = false;
    bool _refreshing = false;
    uint64_t _refreshAttempt = 0;
    std::vector<std::function<void(bool)>> _refreshWaiters;
    std::set<std::string> _purchasesRunning;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
