/*
 * Subscribes to the block messages while its component lives and keeps the content of each in
 * order of arrival. Nothing here clears the lists, so counts add up over a whole test.
 */
#pragma once
// What the bus delivered of block work: every kind placed and every removal's counts.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace gameplaytest {

class BlockBusRecorder : public engine::Component,
                         public vg::IMessageSubscriber<vg::OnBlockCreatedMessage>,
                         public vg::IMessageSubscriber<vg::OnBlockDestroyedMessage> {
public:
    std::vector<vg::BlockType> created;
    std::vector<std::map<vg::BlockType, int>> destroyed;

    // All the blocks the removals counted.
    int DestroyedBlocks() const {
        // Sums over removals and block types: counts of 3 and 1 in one message and 2 in the next
        // give 6.
        int n = 0;
        for (const auto& counts : destroyed)
            for (const auto& [type, count] : counts) n += count;
        return n;
    }

    void OnCreate() override {
        vg::MessageBroadcaster::Instance().Subscribe<vg::OnBlockCreatedMessage>(this);
        vg::MessageBroadcaster::Instance().Subscribe<vg::OnBlockDestroyedMessage>(this);
    }
    // The bus was handed this pointer, so both subscriptions have to be withdrawn before the
    // component is gone.
    void OnDestroy() override {
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::OnBlockCreatedMessage>(this);
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::OnBlockDestroyedMessage>(this);
    }
    void OnMessageReceived(const vg::OnBlockCreatedMessage& m) override { created.push_back(m.BlockType); }
    // Adds one entry per message, whatever its counts, so the list's size is the number of
    // removals, not of blocks.
    void OnMessageReceived(const vg::OnBlockDestroyedMessage& m) override {
        destroyed.push_back(m.BlockDestroyCount);
    }
};

}  // namespace gameplaytest
