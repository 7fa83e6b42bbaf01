/*
 * Carries ad events over the bus, each message holding the config of its placement so that a
 * listener can tell which ad it concerns.
 */
#pragma once
// The bus messages of the game's ads.

#include "services/ads/AdPlacementConfig.h"
#include "vocabulary/bus/IMessage.h"

namespace vg {

struct InterstitialAdLoadStateUpdatedMessage : IMessage {
    InterstitialAdLoadStateUpdatedMessage(AdConfig config, InterstitialAdState state)
        : InterstitialAdConfig(std::move(config)), State(state) {}
    AdConfig InterstitialAdConfig;
    InterstitialAdState State;
};

// The state also covers what follows loading: ShowingFailed and Consumed travel in this message
// too.
struct RewardedAdLoadStateUpdatedMessage : IMessage {
    RewardedAdLoadStateUpdatedMessage(AdConfig config, RewardedAdLoadState state)
        : RewardedAdConfig(std::move(config)), State(state) {}
    AdConfig RewardedAdConfig;
    RewardedAdLoadState State;
};

// Names no amount or kind of reward; a listener has only the placement to go by.
struct RewardedAdEarnedRewardMessage : IMessage {
    // Explicit, so a bare config does not silently convert into a message.
    explicit RewardedAdEarnedRewardMessage(AdConfig config) : RewardedAdConfig(std::move(config)) {}
    AdConfig RewardedAdConfig;
};

// Declared for the library's users; the game sends none.
struct RewardedAdClosedMessage : IMessage {
    explicit RewardedAdClosedMessage(AdConfig config) : RewardedAdConfig(std::move(config)) {}
    AdConfig RewardedAdConfig;
};

}  // namespace vg
