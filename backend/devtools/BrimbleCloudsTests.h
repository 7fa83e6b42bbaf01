#pragma once
// A developer's screen for the game backend: a row of buttons, each calling one backend
// operation directly (no manager: no cache, retry, bus message or loading window), and a label
// with the outcome. Development builds only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BrimbleCloudsApi.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/messages/AccountMessages.h"

namespace vg {

class BrimbleCloudsTests : public engine::Component, public IMessageSubscriber<SessionTokenCreatedMessage> {
public:
    // Bound by index: 0 start the account session, 1 wallet, 2 inventory, 4 mission board,
    // 5 mission redeem, 6 to 8 offers (default, ascending, descending), 9 purchase. 3 is unbound.
    std::vector<engine::Ref<engine::Button>> _buttonList;
    engine::Ref<engine::Text> _responseText;
    std::string _backendRoot;
    int _requestTimeoutMs = BrimbleCloudsClient::DefaultTimeoutMs;
    // Starts the account session (button 0); the token arrives through SessionTokenCreatedMessage.
    std::function<void()> _startVelko;

    void ShowResult(const std::string& text);
    void OnSessionToken(const std::string& userToken);
    void OnMessageReceived(const SessionTokenCreatedMessage& message) override { OnSessionToken(message.UserToken()); }
    BrimbleCloudsApi* Api() { return _api.get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    template <class T>
    void RunTaskAsync(engine::Task<ApiResult<T>> task, std::function<void(const T&)> onGet = {});

    std::unique_ptr<BrimbleCloudsApi> _api;
    std::optional<std::vector<BrimbleCloudsOffer>> _brimbleCloudsOffers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vg
