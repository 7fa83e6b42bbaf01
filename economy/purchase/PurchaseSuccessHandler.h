#pragma once
// Turns the backend's purchase confirmations into their celebrations: the character presentation
// window for a character, a pop-up with the thumbnail for a tool or a block pack. Each view runs
// the message's step once the player has closed it.

#include <functional>
#include <string_view>

#include "economy/purchase/PurchaseSuccessMessages.h"
#include "engine/core/SceneSingleton.h"
#include "vocabulary/bus/IMessageSubscriber.h"

namespace vg {

class PurchaseSuccessHandler : public SceneSingleton<PurchaseSuccessHandler>,
                               public IMessageSubscriber<CharacterEquipSuccessMessage>,
                               public IMessageSubscriber<ToolPurchasedSuccessMessage>,
                               public IMessageSubscriber<BlocksPackPurchasedSuccessMessage> {
public:
    static constexpr std::string_view kTypeName = "Brimvale.Domain.Store.PurchaseSuccessHandler";

    void OnMessageReceived(const CharacterEquipSuccessMessage& message) override;
    void OnMessageReceived(const ToolPurchasedSuccessMessage& message) override;
    void OnMessageReceived(const BlocksPackPurchasedSuccessMessage& message) override;

    // False (with a log line) when the character has no configuration to show.
    static bool ShowCharacterPresentationWindow(const CharacterSoftCurrencyProduct& character,
                                                std::function<void()> callback);
    static void ShowToolPurchasedPopup(const ToolsSoftCurrencyProduct& tool, std::function<void()> callback);
    static void ShowBlockPackPurchasedPopup(const BlocksPackSoftCurrencyProduct& pack, std::function<void()> callback);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace vg
