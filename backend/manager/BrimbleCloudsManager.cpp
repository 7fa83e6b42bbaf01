/*
 * Runs the game backend's calls for the rest of the game and spreads their results. A public
 * method usually goes through Common, which relies on Run for the token refresh and the single
 * resend, and then sorts the outcome into success or error. Balance, inventory and item board are
 * written to _local and announced on the bus; other results go to the bus, to the caller or to
 * both. Setup must come first, since it loads the cache and creates _api; a new session token then
 * starts the first full fetch. _alive, _refreshWaiters and _purchasesRunning hold the state that
 * calls under way share.
 */
#include "backend/manager/BrimbleCloudsManager.h"

#include <algorithm>

#include "app/windows/LoadingWindowController.h"
#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "services/events/GameEvents.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/BrimbleCloudsErrorMessages.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"

namespace vg {

namespace {

template <class T>
void Broadcast(T message) {
    MessageBroadcaster::Instance().BroadcastMessage(std::move(message));
}

// Tells whether the received list holds an id the cached one lacks. With a and b cached, receiving
// b and a gives false, and so does b alone; a and c gives true. An absent list gives false, and so
// does an empty one, even when nothing is cached yet.
bool HasNewId(const std::optional<std::vector<std::string>>& received, const std::optional<std::vector<std::string>>& cached) {
    if (!received) return false;
    for (const auto& id : *received)
        if (!cached || std::find(cached->begin(), cached->end(), id) == cached->end()) return true;
    return false;
}

// One character whose item id contains "initial_" at any position is enough; an empty board gives
// false.
bool ListsInitialCharacter(const GetItemBoardResponse& board) {
    return std::any_of(board.characters.begin(), board.characters.end(),
                       [](const auto& entry) { return entry.itemId.find("initial_") != std::string::npos; });
}

}  // namespace

void BrimbleCloudsManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Asked only after the base class has run its OnCreate. A duplicate must not subscribe, or one
    // token message would be handled twice.
    if (!IsDuplicate()) MessageBroadcaster::Instance().Subscribe<SessionTokenCreatedMessage>(this);
}

void BrimbleCloudsManager::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<SessionTokenCreatedMessage>(this);
    // Without _api, Setup has not run and _local was never loaded; saving it then would overwrite
    // the stored record with an empty one.
    if (!IsDuplicate() && _api) _local.SyncPlayerPrefs();
    *_alive = false;
    SceneSingleton::OnDestroy();
}

// Loads the cache before a request can be made, so the last known data can be shown at once. A
// call made before Setup does not crash: Run answers it with a default result.
void BrimbleCloudsManager::Setup() {
    _local = BrimbleCloudsLocal::Deserialize(_embeddedBrimbleCloudLocal);
    _api = std::make_unique<BrimbleCloudsApi>(_backendRoot);
    _api->Client().SetTimeoutMs(_requestTimeoutMs);
}

// A token that arrives before Setup is dropped. Later ones replace the token, but the full fetch
// runs only for the first until SignOut clears the flag.
void BrimbleCloudsManager::OnSessionTokenCreated(const std::string& userToken) {
    if (!_api) return;
    _api->UpdateVelkoToken(userToken);
    FetchAllOnStartup();
}

void BrimbleCloudsManager::FetchAllOnStartup() {
    if (_alreadyFetchAll) return;
    // Set before the requests start, so another token arriving while they run does not start them
    // again.
    _alreadyFetchAll = true;
    ForceFetchAll();
}

// Six independent requests whose answers may come in any order. If several are refused for the
// same old token, they share one refresh through _refreshWaiters.
void BrimbleCloudsManager::ForceFetchAll() {
    FetchMissions();
    FetchEventsBoard();
    FetchRemoteCoinsBalance();
    FetchRemoteInventory();
    FetchItemBoard();
    FetchRemoteLootBoxes();
}

// Clearing the flag lets the next account's token start a full fetch again. The cache has to be
// reset before it is saved, or the old data would be written once more.
void BrimbleCloudsManager::SignOut() {
    _alreadyFetchAll = false;
    if (_api) _api->UpdateVelkoToken("");
    ClearCache();
    // The previous account's data must not come back after a restart.
    _local.SyncPlayerPrefs();
}

// Announces each part without comparing it to the old one, because a reset also removes items and
// UpdateInventory reacts only to new ids. Lists that are absent go out as empty lists. Storage is
// not touched here.
void BrimbleCloudsManager::ClearCache() {
    _local = BrimbleCloudsLocal::GetClearedInstance(_embeddedBrimbleCloudLocal);
    auto list = [](const std::optional<std::vector<std::string>>& l) {
        return l ? *l : std::vector<std::string>();
    };
    Broadcast(BrimbleCloudsItemBoardUpdated(GetLastUpdatedItemBoard()));
    Broadcast(BrimbleCloudsInventoryMapsUpdated(list(_local.Inventory.Maps)));
    Broadcast(BrimbleCloudsInventoryToolsUpdated(list(_local.Inventory.Tools)));
    Broadcast(BrimbleCloudsInventoryCharacterSkinsUpdated(list(_local.Inventory.CharacterSkins)));
    Broadcast(BrimbleCloudsInventoryCharactersUpdated(list(_local.Inventory.Characters)));
    Broadcast(BrimbleCloudsInventoryBlocksUpdated(list(_local.Inventory.Blocks)));
    Broadcast(BrimbleCloudsUpdatedCoinsBalanceMessage(_local.CurrentCoinsBalance));
}

// Gets a new session token from the account side and tells each waiter whether it worked. Callers
// that come while a refresh runs only join the queue, so five refused calls lead to one request
// for a token and five answers.
void BrimbleCloudsManager::RefreshVelkoToken(std::function<void(bool)> then) {
    _refreshWaiters.push_back(std::move(then));
    if (_refreshing) return;
    _refreshing = true;
    // The number ties an answer to its refresh. If attempt 1 timed out and attempt 2 is running, a
    // late answer to attempt 1 finds 1 against 2 and is ignored.
    const uint64_t attempt = ++_refreshAttempt;
    // Answers once: the account side's answer or the time-out, whichever comes first.
    auto finish = [this, alive = _alive, attempt](std::optional<std::string> token) {
        if (!*alive || !_refreshing || attempt != _refreshAttempt) return;
        _refreshing = false;
        // An empty token counts as a refusal, just like none at all.
        const bool ok = token && !token->empty();
        if (ok && _api) _api->UpdateVelkoToken(*token);
        std::vector<std::function<void(bool)>> waiters;
        // The queue is emptied before the waiters run, because a waiter may start calls that queue
        // up for a new refresh. Looping over the member itself would then break as it grows.
        waiters.swap(_refreshWaiters);
        for (auto& waiter : waiters) waiter(ok);
    };
    // With no account side connected, the waiters are refused at once and do not wait for the
    // time-out.
    if (!_authenticate) {
        finish(std::nullopt);
        return;
    }
    // The routine's lambda captures nothing and gets its values as parameters: those are copied
    // into the coroutine frame, while captures would be gone with the temporary lambda at the
    // first suspension.
    StartRoutine([](float seconds, std::function<void(std::optional<std::string>)> end) -> engine::Routine {
        co_await engine::WaitForSeconds(seconds);
        end(std::nullopt);
    }(_authenticateTimeoutSeconds, [this, finish, alive = _alive, attempt](std::optional<std::string> none) {
        // The same test as in finish, repeated so that the warning is logged only when the refresh
        // is really still open.
        if (!*alive || !_refreshing || attempt != _refreshAttempt) return;
        engine::Log::Warning("The account side did not answer the session token refresh in time");
        finish(std::move(none));
    }));
    // Called last, with the time limit already running. It may answer at once; the timer then
    // finds the refresh closed or a newer attempt number and does nothing.
    _authenticate(finish);
}

// Sends a call and passes its result to handle, once at most: a manager destroyed in the meantime
// gives no answer. When mayRefresh is set, an Unauthorized result leads to a new token and one
// resend, so call has to be repeatable and must read its data from its own captures.
template <class T>
void BrimbleCloudsManager::Run(std::function<engine::Task<ApiResult<T>>()> call, Handler<T> handle, bool mayRefresh) {
    // Remembered to tell an old token from a current one. If the call went out with token A and
    // the API holds B when the refusal arrives, A was merely outdated, and the call is sent again
    // without another refresh.
    const std::string sentWith = _api ? _api->Token() : std::string();
    auto deliver = [this, alive = _alive, call, handle, mayRefresh, sentWith](ApiResult<T> result) {
        if (!*alive) return;
        if (result.status == BrimbleCloudsStatus::Unauthorized && mayRefresh) {
            // A refresh that ended while this call was under way already brought a new token.
            if (_api && !_refreshing && !_api->Token().empty() && _api->Token() != sentWith) {
                // The resend passes false, so a second Unauthorized goes to the handler and cannot
                // start an endless round of refreshes.
                Run<T>(call, handle, false);
                return;
            }
            // The lambda is mutable because handle takes the result by non-const reference, and a
            // captured copy would otherwise be const.
            RefreshVelkoToken([this, call, handle, result](bool refreshed) mutable {
                if (refreshed) {
                    Run<T>(call, handle, false);
                    return;
                }
                // No new token came, so the handler gets the original Unauthorized result.
                handle(result);
            });
            return;
        }
        handle(result);
    };
    engine::Task<ApiResult<T>> task;
    // call can throw before there is a task to wait for. That failure takes the same way through
    // deliver, so the handler is still answered, in this case before Run returns.
    try {
        if (!_api) throw std::runtime_error("the backend manager is not set up");
        task = call();
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string(Tag()) + e.what());
        deliver(ApiResult<T>{});
        return;
    }
    task.ContinueWith([deliver](const engine::Task<ApiResult<T>>& done) {
        if (done.IsCompletedSuccessfully()) {
            deliver(done.Result());
            return;
        }
        // Rethrowing is the way to get at the text of the stored exception. A cancelled task has
        // none, so nothing is logged for it, and both cases end in a default result.
        try {
            if (done.IsFaulted()) std::rethrow_exception(done.Error());
        } catch (const std::exception& e) {
            engine::Log::Debug(std::string("[BrimbleCloudsManager] ") + e.what());
        } catch (...) {
        }
        deliver(ApiResult<T>{});
    });
}

// Splits the outcome of Run into the two callbacks. Both are called without a check, so callers
// must pass real functions and test their own optional callbacks inside them.
template <class T>
void BrimbleCloudsManager::Common(std::function<engine::Task<ApiResult<T>>()> call, std::function<void(T&)> onSuccess,
                                  std::function<void(BrimbleCloudsStatus, ApiResult<T>&)> onError) {
    Run<T>(
        std::move(call),
        [this, onSuccess, onError](ApiResult<T>& result) {
            try {
                if (result.status == BrimbleCloudsStatus::Success && result.result) {
                    onSuccess(*result.result);
                    return;
                }
                BrimbleCloudsStatus status = result.status;
                // A success without a payload is no use to the caller, so it is reported as
                // Unknown; onError is never given Success.
                if (status == BrimbleCloudsStatus::Success) status = BrimbleCloudsStatus::Unknown;
                // Subscribers hear of the lost connection before the caller's own error handling
                // runs.
                if (status == BrimbleCloudsStatus::NoConnection) Broadcast(BrimbleCloudsConnectionError());
                onError(status, result);
            } catch (const std::exception& e) {
                engine::Log::Debug(std::string(Tag()) + e.what());
                // An exception from either callback ends here, so onError can run after onSuccess
                // has done part of its work. The payload is dropped first, so that onError does
                // not read details from a result that failed.
                result.result.reset();
                onError(BrimbleCloudsStatus::Unknown, result);
            }
        },
        true);
}

template <class T>
void BrimbleCloudsManager::Configuration(std::function<engine::Task<ApiResult<T>>()> call,
                                         std::function<void(const T&)> onValue, std::function<void(int)> error) {
    // Asked once, without a token refresh and without the connection message.
    Run<T>(
        std::move(call),
        [onValue, error](ApiResult<T>& result) {
            // The caller gets the status as a number, and Success without a value is turned into
            // Unknown here as well. An Unauthorized result goes straight to error. Either callback
            // may be empty.
            if (result.status == BrimbleCloudsStatus::Success && result.result) {
                if (onValue) onValue(*result.result);
            } else if (error) {
                error(static_cast<int>(result.status == BrimbleCloudsStatus::Success ? BrimbleCloudsStatus::Unknown
                                                                                      : result.status));
            }
        },
        false);
}

// An unchanged balance causes no write and no message. The new one is stored before it is
// announced, so a subscriber that asks the cache sees the same number.
void BrimbleCloudsManager::UpdateCoinsBalance(int32_t coins) {
    if (coins == _local.CurrentCoinsBalance) return;
    _local.UpdateCoinsBalance(coins);
    Broadcast(BrimbleCloudsUpdatedCoinsBalanceMessage(coins));
}

// Treats each list on its own and replaces it whole when it brings a new id. With a and b cached,
// receiving b and c leaves b and c, while receiving only b changes nothing and sends no message.
// Each list is saved before it is announced.
void BrimbleCloudsManager::UpdateInventory(const BrimbleCloudsUserInventory& inventory) {
    auto& cached = _local.Inventory;
    if (HasNewId(inventory.Characters, cached.Characters)) {
        _local.UpdateCharacters(*inventory.Characters);
        Broadcast(BrimbleCloudsInventoryCharactersUpdated(*inventory.Characters));
    }
    if (HasNewId(inventory.CharacterSkins, cached.CharacterSkins)) {
        _local.UpdateCharacterSkins(*inventory.CharacterSkins);
        Broadcast(BrimbleCloudsInventoryCharacterSkinsUpdated(*inventory.CharacterSkins));
    }
    if (HasNewId(inventory.Tools, cached.Tools)) {
        _local.UpdateTools(*inventory.Tools);
        Broadcast(BrimbleCloudsInventoryToolsUpdated(*inventory.Tools));
    }
    if (HasNewId(inventory.Maps, cached.Maps)) {
        _local.UpdateMaps(*inventory.Maps);
        Broadcast(BrimbleCloudsInventoryMapsUpdated(*inventory.Maps));
    }
    if (HasNewId(inventory.Blocks, cached.Blocks)) {
        // Unlike the other lists, this one also raises the new-blocks flag, which happens inside
        // UpdateBlocks.
        _local.UpdateBlocks(*inventory.Blocks);
        Broadcast(BrimbleCloudsInventoryBlocksUpdated(*inventory.Blocks));
    }
}

void BrimbleCloudsManager::FetchRemoteCoinsBalance(std::function<void(int32_t)> localState, Done onSuccess,
                                                   StatusError onError) {
    // The cached balance is handed over before the request is sent, so the caller has something to
    // show while it waits or when it fails.
    if (localState) localState(GetLastUpdatedCoinsBalance());
    Common<int32_t>(
        [this] { return _api->GetCoinsBalance(); },
        [this, onSuccess](int32_t& balance) {
            // A message goes out only if the number differs, but onSuccess follows either way.
            UpdateCoinsBalance(balance);
            if (onSuccess) onSuccess();
        },
        [onError](BrimbleCloudsStatus status, ApiResult<int32_t>&) {
            if (onError) onError(status);
        });
}

void BrimbleCloudsManager::FetchRemoteInventory(Done onSuccess, StatusError onError) {
    Common<BrimbleCloudsUserInventory>(
        [this] { return _api->GetUserInventory(); },
        [this, onSuccess, onError](BrimbleCloudsUserInventory& inventory) {
            // An answer without lists cannot update anything, so it is treated as an error
            // although the request itself succeeded. The caller's callback comes before the bus
            // message, as in the error branch below.
            if (!inventory.HasLists()) {
                if (onError) onError(BrimbleCloudsStatus::Unknown);
                Broadcast(BrimbleCloudsInventoryUpdateError(BrimbleCloudsStatus::Unknown));
                return;
            }
            UpdateInventory(inventory);
            if (onSuccess) onSuccess();
        },
        [onError](BrimbleCloudsStatus status, ApiResult<BrimbleCloudsUserInventory>&) {
            if (onError) onError(status);
            Broadcast(BrimbleCloudsInventoryUpdateError(status));
        });
}

// Calls localState with the cached board at once and then asks the backend. A board that
// ListsInitialCharacter refuses is neither stored nor announced, yet onSuccess still runs, so
// onSuccess alone does not mean that the board changed.
void BrimbleCloudsManager::FetchItemBoard(std::function<void(const GetItemBoardResponse&)> localState, Done onSuccess,
                                          StatusError onError) {
    if (localState) localState(GetLastUpdatedItemBoard());
    Common<GetItemBoardResponse>(
        [this] { return _api->GetItemBoard(); },
        [this, onSuccess](GetItemBoardResponse& board) {
            // A board without the starting characters is not a store board: the last one stays.
            if (ListsInitialCharacter(board)) {
                _local.UpdateItemBoard(board);
                Broadcast(BrimbleCloudsItemBoardUpdated(GetLastUpdatedItemBoard()));
            }
            if (onSuccess) onSuccess();
        },
        [onError](BrimbleCloudsStatus status, ApiResult<GetItemBoardResponse>&) {
            if (onError) onError(status);
        });
}

// The board is not cached; it goes straight to the bus. A failure is announced there too, and the
// caller's onError learns that it failed but not why.
void BrimbleCloudsManager::FetchMissions(Done onSuccess, Done onError) {
    Common<std::vector<BrimbleCloudsMissionStatus>>(
        [this] { return _api->GetUserMissionBoard(); },
        [onSuccess](std::vector<BrimbleCloudsMissionStatus>& missions) {
            Broadcast(BrimbleCloudsMissionBoardReceived(missions));
            if (onSuccess) onSuccess();
        },
        [onError](BrimbleCloudsStatus, ApiResult<std::vector<BrimbleCloudsMissionStatus>>&) {
            Broadcast(BrimbleCloudsMissionBoardError());
            if (onError) onError();
        });
}

// A failure sends no message of its own; subscribers hear only of a lost connection, which Common
// announces.
void BrimbleCloudsManager::FetchEventsBoard(Done onSuccess, Done onError) {
    Common<GetEventsBoardResponse>(
        [this] { return _api->GetEventsBoard(); },
        [onSuccess](GetEventsBoardResponse& board) {
            Broadcast(EventsBoardReceivedMessage(board));
            if (onSuccess) onSuccess();
        },
        [onError](BrimbleCloudsStatus, ApiResult<GetEventsBoardResponse>&) {
            if (onError) onError();
        });
}

// Not part of ForceFetchAll, so it has to be asked for separately. Its results and failures are
// passed on in the same way as for the events board.
void BrimbleCloudsManager::FetchStarHuntInfo(Done onSuccess, Done onError) {
    Common<GetStarHuntEventInfoResponse>(
        [this] { return _api->GetStarHuntEventInfo(); },
        [onSuccess](GetStarHuntEventInfoResponse& info) {
            Broadcast(StarHuntEventInfoReceivedMessage(info));
            if (onSuccess) onSuccess();
        },
        [onError](BrimbleCloudsStatus, ApiResult<GetStarHuntEventInfoResponse>&) {
            if (onError) onError();
        });
}

// The profile goes both to the bus and to the caller but not into _local, so it is gone after a
// restart until the next fetch.
void BrimbleCloudsManager::FetchRemoteLootBoxes(std::function<void(const BrimbleCloudsLootBoxProfile&)> onSuccess,
                                                StatusError onError) {
    Common<BrimbleCloudsLootBoxProfile>(
        [this] { return _api->GetLootBoxes(); },
        [onSuccess](BrimbleCloudsLootBoxProfile& profile) {
            Broadcast(BrimbleCloudsLootBoxProfileUpdatedMessage(profile));
            if (onSuccess) onSuccess(profile);
        },
        [onError](BrimbleCloudsStatus status, ApiResult<BrimbleCloudsLootBoxProfile>&) {
            if (onError) onError(status);
        });
}

// The value goes to the caller alone, with no caching and no bus message. The three configuration
// methods below work the same way.
void BrimbleCloudsManager::GetDailyMissionConfiguration(
    std::function<void(const GetDailyMissionConfigurationResponse&)> onValueReceived, std::function<void(int)> error) {
    Configuration<GetDailyMissionConfigurationResponse>([this] { return _api->GetDailyMissionConfiguration(); },
                                                        std::move(onValueReceived), std::move(error));
}

void BrimbleCloudsManager::GetDailyQuestConfiguration(
    std::function<void(const GetDailyQuestConfigurationResponse&)> onValueReceived, std::function<void(int)> error) {
    Configuration<GetDailyQuestConfigurationResponse>([this] { return _api->GetDailyQuestConfiguration(); },
                                                      std::move(onValueReceived), std::move(error));
}

void BrimbleCloudsManager::GetWelcomeMissionConfiguration(
    std::function<void(const GetWelcomeMissionConfigurationResponse&)> onValueReceived, std::function<void(int)> error) {
    Configuration<GetWelcomeMissionConfigurationResponse>([this] { return _api->GetWelcomeMissionConfiguration(); },
                                                          std::move(onValueReceived), std::move(error));
}

void BrimbleCloudsManager::GetSignUpMissionConfiguration(
    std::function<void(const GetSignUpMissionConfigurationResponse&)> onValueReceived, std::function<void(int)> error) {
    Configuration<GetSignUpMissionConfigurationResponse>([this] { return _api->GetSignUpMissionConfiguration(); },
                                                         std::move(onValueReceived), std::move(error));
}

// The window may not exist, in which case the call does nothing; HideLoading follows the same
// rule.
void BrimbleCloudsManager::ShowLoading() {
    if (auto* loading = LoadingWindowController::Instance()) loading->Show();
}

void BrimbleCloudsManager::HideLoading() {
    if (auto* loading = LoadingWindowController::Instance()) loading->Hide();
}

// Buys an offer and brings the local state in line with the answer. The offer id stays in
// _purchasesRunning from here until one of the two callbacks below removes it. Different offers
// can be bought at the same time, since only the same id is refused.
void BrimbleCloudsManager::PurchaseSoftCurrencyOffer(
    const std::string& offerId, std::function<void(const BrimbleItemPurchaseWithSoftCurrencyResult&)> onSuccess,
    StatusError onError) {
    // The same offer is bought once at a time: a second tap while the first runs is refused.
    if (!_purchasesRunning.insert(offerId).second) {
        engine::Log::Debug(std::string(Tag()) + "a purchase of this offer is already running");
        if (onError) onError(BrimbleCloudsStatus::Unknown);
        return;
    }
    // Shown only after the duplicate check: the refused tap returns before this point and must not
    // open a window that nothing would close for it.
    ShowLoading();
    using Result = BrimbleItemPurchaseWithSoftCurrencyResult;
    Common<Result>(
        [this, offerId] { return _api->PostSoftCurrencyOfferPurchase(offerId); },
        [this, offerId, onSuccess](Result& result) {
            // Removed before anything can throw, so that the offer can be bought again whatever
            // happens next.
            _purchasesRunning.erase(offerId);
            // Common catches this and calls the error callback below with Unknown, which closes
            // the loading window and asks for the balance and the inventory again.
            if (!result.SuccessResult) throw std::runtime_error("a purchase success without its result");
            const auto success = *result.SuccessResult;
            // Balance and inventory are updated before the window closes and before
            // _onOfferPurchased runs, so code that equips the new item finds it in the cache.
            UpdateCoinsBalance(success.FinalBalance);
            UpdateInventory(success.Inventory);
            HideLoading();
            // An offer without items grants nothing to equip or announce.
            if (!success.Offer.items.empty() && _onOfferPurchased) _onOfferPurchased(success.Offer);
            // Sent for an offer without items too, since the balance or the offers may have
            // changed.
            Broadcast(StoreNeedsUpdateMessage());
            if (onSuccess) onSuccess(result);
        },
        [this, offerId, onError](BrimbleCloudsStatus status, ApiResult<Result>& result) {
            // When the success callback threw, the id is already gone; erasing it a second time
            // does nothing.
            _purchasesRunning.erase(offerId);
            HideLoading();
            if (status == BrimbleCloudsStatus::OfferNotFoundError) Broadcast(BrimbleCloudsOfferNotFoundError());
            if (status == BrimbleCloudsStatus::InsufficientBalanceError) {
                // The backend's numbers are used if it sent them; otherwise the message carries
                // the defaults of an empty error record.
                const auto details = result.result && result.result->InsufficientBalanceErrorResult
                                         ? *result.result->InsufficientBalanceErrorResult
                                         : BrimbleItemPurchaseWithSoftCurrencyErrorResult{};
                Broadcast(BrimbleCloudsInsufficientBalanceError(details.Balance, details.RequiredAmount));
            }
            // The answer was lost or unreadable: the backend may have taken the coins all the
            // same, so the balance and the inventory are asked for again.
            if (status == BrimbleCloudsStatus::NoConnection || status == BrimbleCloudsStatus::Unknown) {
                // Both requests run on their own without callbacks, so onError below does not wait
                // for their answers.
                FetchRemoteCoinsBalance();
                FetchRemoteInventory();
            }
            if (onError) onError(status);
        });
}

void BrimbleCloudsManager::GetLootBoxInfo(const std::string& boxId,
                                          std::function<void(const BrimbleCloudsLootBoxInfo&)> onSuccess,
                                          StatusError onError) {
    Common<BrimbleCloudsLootBoxInfo>(
        [this, boxId] { return _api->GetLootBoxInfo(boxId); },
        [onSuccess](BrimbleCloudsLootBoxInfo& info) {
            if (onSuccess) onSuccess(info);
        },
        [onError](BrimbleCloudsStatus status, ApiResult<BrimbleCloudsLootBoxInfo>&) {
            if (onError) onError(status);
        });
}

// Opens a box and reports the outcome on two levels: the request can fail as a whole, or it can
// succeed and carry a refusal in resultType. A refusal of the second kind reaches the caller as
// Unknown.
void BrimbleCloudsManager::OpenLootBox(const std::string& boxId, LootBoxPrizeType prizeType,
                                       std::function<void(const BrimbleCloudsOpenLootBoxResult&)> onSuccess,
                                       StatusError onError) {
    Common<BrimbleCloudsOpenLootBoxResult>(
        [this, boxId, prizeType] { return _api->OpenLootBox(boxId, prizeType); },
        [this, onSuccess, onError](BrimbleCloudsOpenLootBoxResult& result) {
            // Asked for before the result type is looked at, so the box list is brought up to date
            // after a refusal as well. A request that failed as a whole does not get here.
            FetchRemoteLootBoxes();
            if (BrimbleCloudsEnums::ParseLootBoxOpenResult(result.resultType) == LootBoxOpenResultType::Success) {
                Broadcast(BrimbleCloudsLootBoxSuccessOpenMessage(result.openedLootBox));
                if (onSuccess) onSuccess(result);
            } else if (onError) {
                onError(BrimbleCloudsStatus::Unknown);
            }
        },
        [onError](BrimbleCloudsStatus status, ApiResult<BrimbleCloudsOpenLootBoxResult>&) {
            if (onError) onError(status);
        });
}

// Redeems a mission through Run and not through Common, with a switch of its own that picks the
// text for the caller. A token refresh is still allowed. Unlike the fetches above, error gets a
// number and a text.
void BrimbleCloudsManager::GetMissionReward(std::function<void(const PostRedeemMissionRewardResponse&)> onValueReceived,
                                            std::function<void(int, const std::string&)> error, const std::string& type,
                                            const std::string& filter, const std::string& date,
                                            const std::string& questId) {
    // Filled by position with four strings, so a swapped pair would compile and send the values
    // under the wrong names.
    RedeemMissionRewardRequestData data{type, filter, date, questId};
    auto fail = [error](BrimbleCloudsStatus status, const std::string& text) {
        if (error) error(static_cast<int>(status), text);
    };
    // The backend's own refusals go to the caller at once, with the backend's message.
    auto call = [this, data] { return _api->PostRedeemMissionReward(data); };
    Run<PostRedeemMissionRewardResponse>(
        call,
        [this, onValueReceived, fail](ApiResult<PostRedeemMissionRewardResponse>& result) {
            switch (result.status) {
                case BrimbleCloudsStatus::CannotRedeemMission:
                case BrimbleCloudsStatus::MissionNotFound:
                case BrimbleCloudsStatus::InvalidReward:
                case BrimbleCloudsStatus::ErrorProcessingReward:
                    // The backend's own message is passed on, or an empty text if the refusal came
                    // without a record. The cases further down use the name of the status.
                    fail(result.status, result.result ? result.result->message : std::string());
                    return;
                case BrimbleCloudsStatus::Success:
                    if (result.result) {
                        if (onValueReceived) onValueReceived(*result.result);
                        return;
                    }
                    // A success without a record gives the caller nothing to work with and is
                    // reported as Unknown, the same rule as in Common.
                    fail(BrimbleCloudsStatus::Unknown, BrimbleCloudsEnums::Name(BrimbleCloudsStatus::Unknown));
                    return;
                case BrimbleCloudsStatus::NoConnection:
                    // Run does not announce a lost connection, so it is done here; the case then
                    // falls through so that the caller gets its error too.
                    Broadcast(BrimbleCloudsConnectionError());
                    [[fallthrough]];
                default:
                    fail(result.status, BrimbleCloudsEnums::Name(result.status));
            }
        },
        true);
}

// Sends type, edition, filter and score to the backend. mapId and attempts are not part of that
// request; they are kept for the analytics event after a success.
void BrimbleCloudsManager::RedeemStarHuntEvent(std::function<void(const PostStarHuntEventRedeemResponse&)> onValueReceived,
                                               const std::string& editionId, const std::string& type,
                                               const std::string& filter, int32_t score, const std::string& mapId,
                                               int32_t attempts, StatusError onError) {
    RedeemStarHuntEventRequestData data{type, editionId, filter, score};
    // Both callbacks below begin by hiding the window, so it is closed before the caller's code
    // runs and opens something else.
    ShowLoading();
    Common<PostStarHuntEventRedeemResponse>(
        [this, data] { return _api->PostStarHuntEventRedeem(data); },
        [this, onValueReceived, score, mapId, attempts](PostStarHuntEventRedeemResponse& reply) {
            HideLoading();
            if (onValueReceived) onValueReceived(reply);
            // The reward is the difference between the two balances in the reply: 120 before and
            // 170 after gives 50. The event is sent even when the caller passed no callback.
            const int32_t prize = reply.currentBalance - reply.previousBalance;
            StarHuntEventRedeemAnalyticsEvent(std::to_string(prize), mapId, std::to_string(score), attempts).Send();
        },
        [this, onError](BrimbleCloudsStatus status, ApiResult<PostStarHuntEventRedeemResponse>&) {
            HideLoading();
            if (onError) onError(status);
        });
}

}  // namespace vg
