/*
 * Collects the wallet messages of the bus in a list that a test can compare, from construction to
 * destruction. The constructor subscribes the object by its address and the destructor withdraws
 * that same address, so an instance has to stay where it was built. Nothing here empties the list,
 * so it grows until the test clears it.
 */
#pragma once
// What the economy announces on the bus, recorded in the order delivered.

#include <string>
#include <vector>

#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/EquippedCharacterChangedMessage.h"
#include "vocabulary/messages/StoreNeedsUpdateMessage.h"
#include "vocabulary/messages/WalletValueChanged.h"

namespace vgtest {

struct EconomyBus : vg::IMessageSubscriber<vg::WalletValueChanged>,
                    vg::IMessageSubscriber<vg::EquippedCharacterChangedMessage>,
                    vg::IMessageSubscriber<vg::StoreNeedsUpdateMessage> {
    // The defaulted equality lets a test compare the whole list of announcements with an expected
    // one.
    struct Wallet {
        int32_t coins;
        bool animated;
        bool operator==(const Wallet&) const = default;
    };
    std::vector<Wallet> wallet;
    std::vector<std::string> equipped;
    int storeUpdates = 0;

    EconomyBus() { vg::MessageBroadcaster::Instance().Subscribe<vg::WalletValueChanged>(this); }
    ~EconomyBus() override { vg::MessageBroadcaster::Instance().Unsubscribe<vg::WalletValueChanged>(this); }

    void OnMessageReceived(const vg::WalletValueChanged& m) override { wallet.push_back({m.Coins, m.ShowCoinsAnimation}); }
    void OnMessageReceived(const vg::EquippedCharacterChangedMessage& m) override {
        equipped.push_back(m.NewCharacterEquipId);
    }
    void OnMessageReceived(const vg::StoreNeedsUpdateMessage&) override { ++storeUpdates; }
};

}  // namespace vgtest
