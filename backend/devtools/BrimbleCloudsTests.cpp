/*
 * Wires a list of buttons to backend calls and prints each outcome as JSON, a status name or an
 * error text. OnStart binds the buttons and then creates the API object; a click starts a task,
 * and RunTaskAsync shows its result in the label. The session token comes over the bus and is
 * passed to the API, which the later calls use. The last fetched offer list is kept, because the
 * purchase button needs an offer from it.
 */
#include "backend/devtools/BrimbleCloudsTests.h"

#include <cstdio>

#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

template <class T>
std::string AsJson(const T& value) {
    return BackendJson(value).dump();
}

// For an inventory this overload wins over the template, since a non-template function is
// preferred on an equal match.
std::string AsJson(const BrimbleCloudsUserInventory& inventory) {
    BackendJson json;
    to_json(json, inventory);
    return json.dump();
}

// Only the success part is written out; a result without one shows as {}.
std::string AsJson(const BrimbleItemPurchaseWithSoftCurrencyResult& result) {
    BackendJson json = BackendJson::object();
    if (result.SuccessResult) {
        BackendJson inventory;
        to_json(inventory, result.SuccessResult->Inventory);
        json["SuccessResult"] = {{"FinalBalance", result.SuccessResult->FinalBalance},
                                 {"Offer", result.SuccessResult->Offer},
                                 {"Inventory", inventory}};
    }
    return json.dump();
}

}  // namespace

void BrimbleCloudsTests::ShowResult(const std::string& text) {
    if (auto* label = _responseText.Get()) label->text = text;
}

// The API object exists from OnStart on, so a token that arrives before that is dropped.
void BrimbleCloudsTests::OnSessionToken(const std::string& userToken) {
    if (_api) _api->UpdateVelkoToken(userToken);
}

void BrimbleCloudsTests::OnCreate() {
    MessageBroadcaster::Instance().Subscribe<SessionTokenCreatedMessage>(this);
}

void BrimbleCloudsTests::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<SessionTokenCreatedMessage>(this);
    *_alive = false;
}

// The callback holds its own reference to _alive, so it can still read the flag once this
// component is gone; this is touched only after that check. onGet runs before the result is shown.
template <class T>
void BrimbleCloudsTests::RunTaskAsync(engine::Task<ApiResult<T>> task, std::function<void(const T&)> onGet) {
    task.ContinueWith([this, alive = _alive, onGet](const engine::Task<ApiResult<T>>& done) {
        if (!*alive) return;
        if (!done.IsCompletedSuccessfully()) {
            // This text stays for a task that was cancelled or failed with something other than a
            // std::exception.
            std::string message = "the request failed";
            try {
                if (done.IsFaulted()) std::rethrow_exception(done.Error());
            } catch (const std::exception& e) {
                message = e.what();
            } catch (...) {
            }
            std::fprintf(stdout, "[BrimbleCloudsTests] %s\n", message.c_str());
            ShowResult(message);
            return;
        }
        const ApiResult<T>& result = done.Result();
        if (result.status != BrimbleCloudsStatus::Success || !result.result) {
            ShowResult(BrimbleCloudsEnums::Name(result.status));
            return;
        }
        if (onGet) onGet(*result.result);
        ShowResult(AsJson(*result.result));
    });
}

void BrimbleCloudsTests::OnStart() {
    // A list that is too short or an empty slot is skipped, so a screen may offer only some of the
    // buttons.
    auto bind = [this](std::size_t index, std::function<void()> action) {
        if (index < _buttonList.size())
            if (auto* button = _buttonList[index].Get()) button->onClick.AddListener(std::move(action));
    };
    bind(0, [this] {
        if (_startVelko) _startVelko();
    });
    // The handlers read _api when clicked, not when bound, which is why it can be created at the
    // end of this method.
    bind(1, [this] { RunTaskAsync(_api->GetCoinsBalance()); });
    bind(2, [this] { RunTaskAsync(_api->GetUserInventory()); });
    bind(4, [this] { RunTaskAsync(_api->GetUserMissionBoard()); });
    bind(5, [this] { ShowResult("Get Available Missions first"); });
    auto offers = [this](ListOrder order) {
        // The type is spelled out because it cannot be deduced through std::function from a
        // lambda. Each successful fetch replaces the kept list.
        RunTaskAsync<std::vector<BrimbleCloudsOffer>>(_api->GetSoftCurrencyOffers(order),
                                                       [this](const auto& list) { _brimbleCloudsOffers = list; });
    };
    bind(6, [offers] { offers(ListOrder::Default); });
    bind(7, [offers] { offers(ListOrder::Ascending); });
    bind(8, [offers] { offers(ListOrder::Descending); });
    bind(9, [this] {
        if (!_brimbleCloudsOffers || _brimbleCloudsOffers->empty()) {
            ShowResult("Get Available Offers First");
            return;
        }
        // Posts a purchase of the first offer in the last fetched list, so the order chosen with
        // buttons 6 to 8 decides which one that is.
        RunTaskAsync(_api->PostSoftCurrencyOfferPurchase(_brimbleCloudsOffers->front().id));
    });
    _api = std::make_unique<BrimbleCloudsApi>(_backendRoot);
    _api->Client().SetTimeoutMs(_requestTimeoutMs);
}

}  // namespace vg
